#ifndef LEXORA_SHELL_MESSAGE_NUMBERS_H_
#define LEXORA_SHELL_MESSAGE_NUMBERS_H_

namespace lexora::shell {

// Names for the numbers of the string table that code refers to, so that a
// number is written once. Add a name here when new code needs one.

// File names.
inline constexpr unsigned kTextDatabaseFilter = 150;  // "... (.tex)|*.tex|"
inline constexpr unsigned kTextHitListFilter = 156;  // "Hit List (.hit)|*.hit|"
// The filters of the Choose Graphic dialog, the first to the last.
inline constexpr unsigned kTextGraphicFilterFirst = 158;
inline constexpr unsigned kTextGraphicFilterLast = 174;
inline constexpr unsigned kTextChooseGraphicTitle = 178;
inline constexpr unsigned kTextStopwordFile = 200;  // "stopword.lst"
inline constexpr unsigned kTextNameFile = 201;      // "name.lst"
inline constexpr unsigned kTextIgnoreFile = 202;    // "ignore.lst"
inline constexpr unsigned kTextGlossaryFile = 203;  // "glossary.lst"
inline constexpr unsigned kTextSynonymFile = 204;   // "synonym.lst"
inline constexpr unsigned kTextSearchesFile = 207;  // "searches.lst"
inline constexpr unsigned kTextLogFile = 208;       // "qlexlog.txt"

// Messages shown in a box.
inline constexpr unsigned kMsgCannotOpen = 300;
inline constexpr unsigned kMsgProblemWith = 302;
inline constexpr unsigned kMsgUnknownFormat = 303;
inline constexpr unsigned kMsgNotEnoughMemory = 304;
inline constexpr unsigned kMsgCannotRun = 305;
inline constexpr unsigned kMsgCannotReadRecord = 306;
inline constexpr unsigned kMsgCannotWriteRecord = 307;
inline constexpr unsigned kMsgFieldNotDefined = 308;
inline constexpr unsigned kMsgMissingOrCorrupt = 309;
inline constexpr unsigned kMsgNotDbase = 310;
inline constexpr unsigned kMsgCannotCreateField = 311;
inline constexpr unsigned kMsgNaturalFormatError = 312;  // path, line
inline constexpr unsigned kMsgTooManyFields = 314;
inline constexpr unsigned kMsgMayBeCorrupt = 317;
inline constexpr unsigned kMsgImportIntoItself = 318;
inline constexpr unsigned kMsgRecordTypeUndefined = 319;
inline constexpr unsigned kMsgNotImportFormat = 320;
inline constexpr unsigned kMsgNoRecordDelimiter = 321;
inline constexpr unsigned kMsgIllegalRegex = 322;
inline constexpr unsigned kMsgIllegalName = 323;
inline constexpr unsigned kMsgTooBig = 324;
inline constexpr unsigned kMsgCannotCreateRecord = 325;  // record type
inline constexpr unsigned kMsgMaxRecords = 326;
inline constexpr unsigned kMsgCannotIndex = 327;
inline constexpr unsigned kMsgCannotCreate = 328;  // "Cannot create '%s'."
inline constexpr unsigned kMsgDiskFull = 329;      // Retry or Cancel
inline constexpr unsigned kMsgReindexAborted = 331;
inline constexpr unsigned kMsgCannotUnindex = 332;
inline constexpr unsigned kMsgNotExportFormat = 334;
inline constexpr unsigned kMsgOverwriteOrAppend = 335;  // Overwrite, Append
inline constexpr unsigned kMsgNoExportSection = 336;
inline constexpr unsigned kMsgNotClosedProperly = 337;
inline constexpr unsigned kMsgRecordNotDefined = 340;
inline constexpr unsigned kMsgNotADatabase = 345;
inline constexpr unsigned kMsgDosDatabase = 346;
inline constexpr unsigned kMsgMacDatabase = 347;
inline constexpr unsigned kMsgClipboardInUse = 355;
inline constexpr unsigned kMsgCannotRead = 356;
inline constexpr unsigned kMsgInvalidRange = 343;
inline constexpr unsigned kMsgIndexTypeChanged = 344;
inline constexpr unsigned kMsgImproperSearch = 351;
inline constexpr unsigned kMsgCannotWrite = 357;
inline constexpr unsigned kMsgHitListOtherDatabase = 358;  // Yes, No
inline constexpr unsigned kMsgAlreadyExists = 401;         // Yes, No
inline constexpr unsigned kMsgOtherStopwordList = 402;
inline constexpr unsigned kMsgIndexBusy = 413;  // Yes, No, Cancel
inline constexpr unsigned kMsgNoHits = 421;     // Yes, No
inline constexpr unsigned kMsgStopword = 422;
inline constexpr unsigned kMsgFieldIdClash = 424;
inline constexpr unsigned kMsgSynonymsChanged = 425;
inline constexpr unsigned kMsgAskStop = 426;
inline constexpr unsigned kMsgLocalDefinitionsChanged = 427;
inline constexpr unsigned kMsgAlreadyDefined = 428;  // Yes, Yes to all, ...
inline constexpr unsigned kMsgEraseHitList = 434;    // Yes, No
inline constexpr unsigned kMsgConfirmDelete = 435;   // Yes, No
inline constexpr unsigned kMsgNoChildrenFound = 444;
inline constexpr unsigned kMsgNoParentsFound = 445;
inline constexpr unsigned kMsgWordNotInVocabulary = 333;
inline constexpr unsigned kMsgNotInPickList = 359;
inline constexpr unsigned kMsgMandatoryEmpty = 412;
inline constexpr unsigned kMsgTemplateMismatch = 416;
inline constexpr unsigned kMsgInvalidData = 447;
inline constexpr unsigned kMsgHitListAtStart = 448;
inline constexpr unsigned kMsgHitListAtEnd = 449;
inline constexpr unsigned kMsgNameSurnameMissing = 530;
inline constexpr unsigned kMsgNameSurnameOrder = 531;
inline constexpr unsigned kMsgNameSecondInitial = 532;
inline constexpr unsigned kMsgGlossaryChanged = 429;
inline constexpr unsigned kMsgNoGlossaryEntry = 338;  // the name
// The counts of WordCount: characters, words, lines (and fields).
inline constexpr unsigned kMsgFieldCounts = 452;
inline constexpr unsigned kMsgRecordCounts = 453;
// Replacements refused: how many, the field's name, its length limit.
inline constexpr unsigned kMsgReplaceTooLong = 495;
inline constexpr unsigned kMsgConfirmReindex = 436;
inline constexpr unsigned kMsgInflectedFormat = 440;
inline constexpr unsigned kMsgNoNetworkLocks = 446;
inline constexpr unsigned kMsgPickUpTelephone = 441;
inline constexpr unsigned kMsgUnableToAutodial = 442;      // port
inline constexpr unsigned kMsgText = 451;                 // "%s"
inline constexpr unsigned kMsgRunOnHitList = 455;          // Yes, No
inline constexpr unsigned kMsgRecordTypeInFormat = 456;   // type, file
inline constexpr unsigned kMsgExportFormatChanged = 457;  // Yes, No, Cancel
inline constexpr unsigned kMsgGlobalDefinitionsChanged = 459;
inline constexpr unsigned kMsgNewerVersion = 460;
inline constexpr unsigned kMsgDuplicatesFound = 462;  // groups; Yes, No
inline constexpr unsigned kMsgDuplicatesMarked = 463;
inline constexpr unsigned kMsgNoDuplicates = 464;
// The closing report of an import: records imported from a file (its
// path) or the clipboard, and after them the empty records skipped.
inline constexpr unsigned kMsgImportedFromFile = 470;
inline constexpr unsigned kMsgImportedFromFileSkipped = 471;
inline constexpr unsigned kMsgImportedFromClipboard = 472;
inline constexpr unsigned kMsgImportedFromClipboardSkipped = 473;
// A typed value an import could not read, logged with its record, field
// and text; the count and the first of them are reported at the end.
inline constexpr unsigned kMsgImportValueLeftEmpty = 474;
inline constexpr unsigned kMsgImportValuesLeftEmpty = 475;
// The columns of a field names line that name no field, logged.
inline constexpr unsigned kMsgImportColumnsNotFields = 476;
// Faults in a bibliography being imported, each with the path and the line
// of the fault or of the entry it lies in.
inline constexpr unsigned kMsgBibtexError = 480;
inline constexpr unsigned kMsgBibtexUnbalanced = 481;
inline constexpr unsigned kMsgBibliographyEntryTooLong = 482;
inline constexpr unsigned kMsgBibtexAbbreviationTooLong = 483;
inline constexpr unsigned kMsgRisNoEnd = 484;
inline constexpr unsigned kMsgRisError = 485;
inline constexpr unsigned kMsgParenExpected = 704;
inline constexpr unsigned kMsgUnknownCommand = 719;

// Other texts.
inline constexpr unsigned kTextEmptyField = 236;       // "(Empty)"
inline constexpr unsigned kTextRebuildingIndex = 330;  // progress, "%ld"
inline constexpr unsigned kTextExtendedMessage = 350;
inline constexpr unsigned kTextExtendedValue = 360;
inline constexpr unsigned kTextNoDatabase = 403;         // status bar
inline constexpr unsigned kTextNoHitList = 404;          // status bar
inline constexpr unsigned kTextRecordUnavailable = 405;  // status bar
inline constexpr unsigned kTextImportLines = 406;    // progress, line, record
inline constexpr unsigned kTextImportRecords = 407;  // progress
inline constexpr unsigned kTextExporting = 408;      // progress, "%ld"
inline constexpr unsigned kTextDeleting = 409;       // progress, "Deleting %ld"
inline constexpr unsigned kTextSorting = 410;        // progress, "%lu%%"
inline constexpr unsigned kTextStopping = 415;
inline constexpr unsigned kTextScanning = 419;  // progress, "%u%%"
// The Search dialog's captions, in the order of the combine operations.
inline constexpr unsigned kTextFindRecordsTitle = 430;
inline constexpr unsigned kTextWidenTitle = 431;
inline constexpr unsigned kTextNarrowTitle = 432;
inline constexpr unsigned kTextExcludeTitle = 433;
inline constexpr unsigned kTextSearching = 437;
inline constexpr unsigned kTextProcessing = 454;
inline constexpr unsigned kTextExportMethods = 461;      // choice list
inline constexpr unsigned kTextExportConversions = 467;  // choice list
inline constexpr unsigned kTextVersion = 501;            // "Nov94"
inline constexpr unsigned kTextNewDatabaseVersion = 510;
inline constexpr unsigned kTextFileOpenTitle = 600;
inline constexpr unsigned kTextFileNewTitle = 601;
inline constexpr unsigned kTextOpenHitListTitle = 604;
inline constexpr unsigned kTextSaveHitListTitle = 605;
inline constexpr unsigned kTextDeleteDatabaseTitle = 613;
inline constexpr unsigned kTextSaveCopyAsTitle = 626;
inline constexpr unsigned kTextViewGotoTitle = 668;
inline constexpr unsigned kTextViewGotoPrompt = 669;
inline constexpr unsigned kTextInputCommandTitle = 670;
inline constexpr unsigned kTextInputCommandPrompt = 671;
inline constexpr unsigned kTextAddSynonymTitle = 672;
inline constexpr unsigned kTextAddSynonymPrompt = 673;
inline constexpr unsigned kTextRecordNumbersTitle = 680;
inline constexpr unsigned kTextRecordNumbersPrompt = 681;

// Log lines.
inline constexpr unsigned kLineFileOpened = 550;
// A line number carries no category. The caller gives LogEvent the category bits along with it,
// and nothing is written unless one of them is set in LogFlags.
inline constexpr unsigned kLineFileClosed = 551;
inline constexpr unsigned kLineRecordCreated = 552;
inline constexpr unsigned kLineRecordImported = 553;
inline constexpr unsigned kLineEmptyRecord = 554;
inline constexpr unsigned kLineLogCreated = 555;
inline constexpr unsigned kLineActivated = 556;
// The quotes belong to the string, so the caller passes the bare search text.
inline constexpr unsigned kLineSearchFor = 557;  // "Search for '%s'"
inline constexpr unsigned kLineCommand = 558;
// Position first, then the total: 3 and 12 give "3 of 12".
inline constexpr unsigned kLineHitListPosition = 559;  // "%ld of %ld"
inline constexpr unsigned kLineSeconds = 561;
inline constexpr unsigned kLineDeleting = 562;
inline constexpr unsigned kLineCacheExpansion = 563;

// Extended message codes, which only the log shows.
inline constexpr unsigned kExtRecordAlreadyDeleted = 1;
inline constexpr unsigned kExtNoOffsetToLoad = 2;
inline constexpr unsigned kExtNoOffsetToRewrite = 3;
inline constexpr unsigned kExtOffsetNotUpdated = 4;
inline constexpr unsigned kExtNoOffsetToDelete = 5;
inline constexpr unsigned kExtIndexUnlockFailed = 6;
inline constexpr unsigned kExtTermMissing = 8;
inline constexpr unsigned kExtTermPageLimit = 9;
inline constexpr unsigned kExtTermExtendFailed = 10;
inline constexpr unsigned kExtDirectoryLength = 11;
inline constexpr unsigned kExtDirectoryWrite = 12;
inline constexpr unsigned kExtTermPagesAtClose = 14;
inline constexpr unsigned kExtTermHeaderRead = 15;
inline constexpr unsigned kExtTermHeaderWrite = 16;
inline constexpr unsigned kExtOccAppendFailed = 19;
inline constexpr unsigned kExtOccFreeWriteFailed = 20;
inline constexpr unsigned kExtNoTextDefinition = 23;
inline constexpr unsigned kExtTermUnsplittable = 27;
inline constexpr unsigned kExtTermDuplicate = 28;
inline constexpr unsigned kExtTermPageRead = 41;
inline constexpr unsigned kExtTermPageWrite = 43;
inline constexpr unsigned kExtOccReadFailed = 44;
inline constexpr unsigned kExtOccShortRead = 45;
inline constexpr unsigned kExtAppendFailed = 46;
inline constexpr unsigned kExtOffsetTableShortWrite = 47;
inline constexpr unsigned kExtSetDatumFailed = 48;
inline constexpr unsigned kExtOccBlockIsFree = 49;
inline constexpr unsigned kExtDirectoryRead = 50;
inline constexpr unsigned kExtEmptyFile = 51;
inline constexpr unsigned kExtInvalidBlockHeader = 57;
inline constexpr unsigned kExtShortBlockRead = 58;
inline constexpr unsigned kExtShortBlockHeaderRead = 59;
inline constexpr unsigned kExtShortBlockHeaderWrite = 60;
inline constexpr unsigned kExtShortTexHeaderWrite = 62;
inline constexpr unsigned kExtRecordBufferTooLarge = 64;
inline constexpr unsigned kExtDeleteTermFailed = 66;
inline constexpr unsigned kExtOccRemoveFailed = 67;
inline constexpr unsigned kExtTexHeaderRejected = 83;
inline constexpr unsigned kExtBodyDataTooLong = 85;
inline constexpr unsigned kExtKeySetFull = 87;
inline constexpr unsigned kExtAllocationFailed = 100;  // the bytes asked for
inline constexpr unsigned kExtOpenedReadOnly = 101;
inline constexpr unsigned kExtSaveDialogCancelled = 104;
inline constexpr unsigned kExtOpenDialogCancelled = 105;
inline constexpr unsigned kExtReadAtOffsetZero = 106;
inline constexpr unsigned kExtSettingsMissing = 107;
inline constexpr unsigned kExtSettingWriteFailed = 108;
inline constexpr unsigned kExtNoOffsetFile = 111;
inline constexpr unsigned kExtOccBufferFailed = 112;
inline constexpr unsigned kExtOccBlockDamaged = 113;  // also a damaged list
inline constexpr unsigned kExtOccListUnwritten = 114;
// A reindex left out the record file's last block, cut short as it was
// written; the value is the offset where that block began.
inline constexpr unsigned kExtTornTailDropped = 115;

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MESSAGE_NUMBERS_H_
