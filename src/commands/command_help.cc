/*
 * Holds the help text for the commands in one constant table, and hands it out in two ways: as the
 * whole table for a caller that walks it, or as the one row that matches a name. Both ways give
 * access to the same rows in static storage, so nothing is built, copied or released, and no call
 * has to come first. The name lookup is a binary search, so it depends on the order of the rows: a
 * row added or renamed out of order can make itself or other rows impossible to find, though a
 * walk over the table still shows them.
 */
#include "commands/command_help.h"

#include <algorithm>
#include <iterator>

#include "shell/text.h"

namespace lexora::commands {

namespace {

// In a synopsis, square brackets hold what may be left out; the text says
// what leaving it out does. Sorted by name, case ignored, for the binary
// search.
constexpr CommandHelp kCommandHelp[] = {
    {"Autodial", "Autodial([number, prefix, flags, type, port])",
     "Dials a telephone number through the modem and asks you to pick up. "
     "The arguments given replace the number and the DialPrefix, DialFlags "
     "(1: dial the prefix), DialType (T tone, P pulse) and ModemPort (1 to "
     "4) settings; without any, the text selected in the current field, or "
     "the word at the caret, is the number, in the Autodial dialog. Port "
     "COMn is the device the environment variable LEXORA_COMn names, else "
     "/dev/ttyS(n-1)."},
    {"Backtrack", "Backtrack([oldest])",
     "Same as HitListPop: returns to the most recently stacked hit list; with "
     "a non-zero argument, to the oldest one."},
    {"Cd", "Cd(path)",
     "Makes path the current directory, against which the database, command "
     "and other file names that commands are given are taken. A directory that "
     "cannot be entered leaves the current one as it was, without a message. "
     "Without an argument nothing happens."},
    {"CdApplication", "CdApplication()",
     "Makes the home directory of the program the current directory."},
    {"CdDatabase", "CdDatabase()",
     "Makes the directory of the active database the current directory. "
     "Without an open database nothing happens."},
    {"CharLeft", "CharLeft([count], [select])",
     "Moves the caret of the current field count characters to the left (1 "
     "when absent), as the Left key does: from the start of a field to the "
     "end of the one before. A line end counts as one character. With select "
     "non-zero the selection is extended; without it, Shift held extends it."},
    {"CharRight", "CharRight([count], [select])",
     "Moves the caret count characters to the right (1 when absent), as the "
     "Right key does: from the end of a field to the start of the next; at "
     "the end of the last field it stays. With select non-zero, or Shift held "
     "when select is absent, the selection is extended."},
    {"CheckButton", "CheckButton(mark, value)",
     "Meant for the command of a button in a field's text: makes the button "
     "that has the focus work as a check box. When the button holds a value, "
     "the value is removed and its caption emptied; otherwise it takes value "
     "as its value, and its caption becomes one character: the character whose "
     "code is mark when mark begins with a digit (CheckButton(88, x) shows X), "
     "else the first character of mark. Harvest gathers the values of the "
     "buttons that hold one. Both arguments are needed, and a field button "
     "must have the focus; otherwise nothing happens."},
    {"ClearFlag", "ClearFlag(group, mask)",
     "Clears the bits of mask in a group of settings flags. group is one of "
     "Dialect, EditFind, Export, File, Import, Log, Print, Record, Search, "
     "Sort, Spell and View (case ignored; an unknown group does nothing); mask "
     "is a number, decimal or hexadecimal after 0x. A change of View lays the "
     "windows out again; its bit 0x1000 hides the menu bar, so ClearFlag(View, "
     "0x1000) brings the menu bar back. Both arguments are needed. See also "
     "SetFlag and ToggleFlag."},
    {"Comfort", "Comfort()",
     "Saves everything that can be saved now, asking nothing: changed "
     "button bars, changed synonym and glossary lists, the current record of "
     "every database, the settings, the global definitions and each "
     "database's own, every file that is not read-only."},
    {"CrossRef", "CrossRef([text])",
     "Stacks the hit list and finds the records that hold text (its first 73 "
     "characters are used), or without an argument the text selected in the "
     "current field: when nothing is selected, the word at the caret. A "
     "selection of more than 73 characters does nothing. The record you "
     "started from is left out of the new hit list; when nothing else is found "
     "you are asked whether to return to the previous hit list. HitListPop "
     "returns to it later. Needs a record on display and room on the hit list "
     "stack."},
    {"CrossReference", "CrossReference([text])",
     "Same as CrossRef: stacks the hit list and finds the text given or "
     "selected."},
    {"DdeExecute", "DdeExecute(service, topic, command)",
     "Sends command text to another program that serves the service name on "
     "the session bus (org.lexora.<service>), for the topic given, and shows "
     "the error the conversation ended in, if any. Meant for this program's "
     "own names (Lexora, qLex), it does nothing. All three arguments must be "
     "present."},
    {"Dedupe", "Dedupe([fields], [mode])",
     "Looks for duplicate records in the hit list of the active database and "
     "marks them, clearing every mark made before. fields is empty for all "
     "fields, or names separated by spaces, among them (First) for the first "
     "field, (Name) for the record name and (Type) for the record type; mode "
     "0 compares all the characters of those fields, 1 only the words the "
     "index holds of them, so that case, punctuation and stopwords do not "
     "count (left out, the mode used last). When duplicates are found you are "
     "asked whether to delete them: Yes deletes every record of each group "
     "but its first, which stays marked. Without arguments the Deduplication "
     "dialog asks. Nothing happens on an empty hit list, in shared mode or "
     "when the database cannot be changed."},
    {"DeleteMenu", "DeleteMenu(name)",
     "Removes from the main menu the item of the command called name. A "
     "command without a menu item, or a name that is not a command, does "
     "nothing."},
    {"Drop", "Drop()",
     "Same as RecordDrop: drops the current record from the hit list."},
    {"EditChangeCase", "EditChangeCase()",
     "Changes the case of the text selected in the current field, which stays "
     "selected: text without capitals becomes all capitals; text with a small "
     "letter, or a single character, becomes all small letters; text in "
     "capitals only gets a capital at the start of each word and small "
     "letters elsewhere. Used again and again on a word it goes round small, "
     "capitals, initial capital. Nothing happens without a selection."},
    {"EditClear", "EditClear([count])",
     "Deletes the selection of the current field; without one, count "
     "characters after the caret (1 when absent) as the Delete key does, or "
     "with a negative count that many before it as Backspace does."},
    {"EditCopy", "EditCopy()",
     "Copies the text selected in the current field to the clipboard. A "
     "clipboard that another program holds is reported with a message."},
    {"EditCopyRecord", "EditCopyRecord()",
     "Copies the texts of every field of the current record to the clipboard, "
     "each followed by a line end, without the field names."},
    {"EditCut", "EditCut()",
     "Moves the text selected in the current field to the clipboard. Nothing "
     "happens without a selection, in a field that cannot be changed, or "
     "while the record cannot be changed. A clipboard that another program "
     "holds leaves the text where it is, with a message."},
    {"EditDeleteLine", "EditDeleteLine()",
     "Deletes the line of the current field that holds the caret, with its "
     "line end."},
    {"EditFind", "EditFind([text, [flags]])",
     "Finds text in the current record and selects it. Backslash escapes in "
     "text are read first (\\n, \\r, \\t, \\s for a space, a backslash and "
     "digits for that character code). A space in text also matches a hard "
     "space or a line end. flags, decimal or hexadecimal after 0x, adds up: "
     "0x01 match case, 0x02 start at the beginning of the record, 0x200 at "
     "the beginning of the current field (else at the caret), 0x04 look in "
     "the current field only, 0x100 go on through the records of the hit list "
     "that follow (else to the end of the record), 0x10 whole words only, "
     "0x40 ? matches any one character. Left out, the options of the last "
     "Find or Replace are used; they are kept in the EditFindFlags setting. "
     "Without text the Edit Find dialog asks for it. When nothing is found "
     "the computer beeps."},
    {"EditFindNextHit", "EditFindNextHit()",
     "Selects the next word, at or after the caret in the current field or in "
     "a later one, that the last search found (one of the hit list's hit "
     "terms). Beeps when none follows."},
    {"EditGlossary", "EditGlossary()",
     "Opens the Glossary dialog: the names of the glossary entries, and the "
     "text selected in the current field. Insert puts the chosen entry's text "
     "at the caret (entries it refers to as %name% expanded), Define makes the "
     "selection the text of the entry named in the box (adding it or "
     "replacing its text), Delete removes the entry. The glossary "
     "(glossary.lst) is saved, after asking, when the program ends. Needs a "
     "field to be current."},
    {"EditIncrement", "EditIncrement([amount])",
     "Adds amount (1 when left out; it may be negative or have a fraction) to "
     "the value selected in the current field, or to the word at the caret. "
     "In a number or currency field the value is written back in the field's "
     "format; in a date field the date moves by amount days; in an integer "
     "field amount is rounded. In other fields a number of digits gets "
     "amount added, a day's name (Sunday to Saturday) becomes the day amount "
     "days later, and a month's name (January to December) or its "
     "abbreviation (Jan, Feb, Mar, Apr, May, Jun, Jly, Aug, Sep, Oct, Nov, "
     "Dec) the month amount months later, round the week or the year. Other "
     "text is left as it is."},
    {"EditInsert", "EditInsert()",
     "Inserts what suits the current field, by running the command for it: "
     "EditInsertDate in a date field, EditInsertTime in a time field, "
     "EditInsertGraphic in a graphic field, EditInsertVocab in a field with a "
     "vocabulary, EditInsertPickList in one with a pick list, "
     "EditInsertFunction in a calculated field, and EditInsertCommand when the "
     "caret is inside a button. Otherwise the computer beeps."},
    {"EditInsertButton", "EditInsertButton()",
     "Puts an empty button at the caret of the current field, to be given its "
     "caption and command there. Only in the source view, and only in Line of "
     "text, Text and Wrapped text fields."},
    {"EditInsertCommand", "EditInsertCommand()",
     "In the source view only: the Choose Command dialog lists the commands, "
     "and the one chosen is inserted at the caret, written Name(), so that a "
     "button's command can be typed in. Nothing happens in a read-only field "
     "or database."},
    {"EditInsertDate", "EditInsertDate([long])",
     "Inserts today's date at the caret: in the long date format when long is "
     "non-zero (without it, when Shift is held), else in the short date "
     "format. In a Date field the date replaces the whole field, always in "
     "the short format."},
    {"EditInsertFunction", "EditInsertFunction()",
     "In source view only: the Choose Function dialog lists the functions of "
     "calculated fields with their arguments, and the one chosen is typed at "
     "the caret of the current field, as AddDays(date,number). Nothing "
     "happens outside source view or in a read-only database."},
    {"EditInsertGraphic", "EditInsertGraphic([file])",
     "Inserts the name of a picture file at the caret of the current field; "
     "in a graphic field it replaces the whole text, so that the field shows "
     "that picture. Without an argument the Choose Graphic dialog asks for "
     "the file. The record view changes to the source view for the insert "
     "and back again, which saves the record. The name keeps its case."},
    {"EditInsertPickList", "EditInsertPickList([item])",
     "For a field whose type has a pick list: item replaces the whole text of "
     "the current field. Without an argument the Pick Item from List dialog "
     "shows the list to choose from. Nothing happens for a field without a "
     "pick list, a read-only field or a read-only database."},
    {"EditInsertRecNo", "EditInsertRecNo()",
     "Inserts the number of the current record at the caret."},
    {"EditInsertTime", "EditInsertTime()",
     "Inserts the time now at the caret in the time format; in a Time field "
     "it replaces the whole field."},
    {"EditInsertVocab", "EditInsertVocab([items])",
     "For a field whose type has a vocabulary: types items at the caret of the "
     "current field. Without an argument the Pick Vocabulary Item(s) dialog "
     "lets you choose one or more items, which are typed separated by single "
     "spaces. Nothing happens for a field without a vocabulary, a read-only "
     "field or a read-only database."},
    {"EditPaste", "EditPaste()",
     "Puts the clipboard's text in place of the selection of the current "
     "field, or at the caret. A single-line field takes each line end as one "
     "space. Text that would make the field longer than its limit is not "
     "pasted at all. Nothing happens while the record cannot be changed."},
    {"EditReform", "EditReform()",
     "Re-forms the paragraph that holds the caret in the current field: the "
     "text between the blank lines before and after it gets its line ends "
     "turned into spaces, runs of spaces made one, and is broken again into "
     "lines as wide as the record view leaves for the field, at the field's "
     "word-break characters. A word longer than a line keeps a line to "
     "itself. The caret goes to the end of the paragraph. Not for wrapped "
     "text, single-line or read-only fields; when the result would pass the "
     "field's length limit the computer beeps and nothing changes. Without a "
     "window that has a width (lexora-cli), the lines are only joined."},
    {"EditRepeatFind", "EditRepeatFind()",
     "Repeats the last EditFind, or the last EditReplace (unless the record "
     "cannot be changed, when it finds instead), with the options in force, "
     "going on from the caret. Nothing happens before the first Find."},
    {"EditReplace", "EditReplace([text, replacement, [flags]])",
     "Replaces every match of text by replacement, from where the flags say "
     "to the end of the range they give (see EditFind for text and flags; "
     "the escapes are read in both texts). Through the hit list (flags "
     "0x100) each record is saved as it is left and the next one shown, to "
     "the end of the hit list; pressing Escape stops after the record being "
     "done. A replacement that would make a field longer than its length "
     "limit is not made, and a message says how many were left. Without both "
     "texts the Edit Replace dialog asks. Nothing happens when the record "
     "cannot be changed."},
    {"EditSelectAll", "EditSelectAll()",
     "Selects the whole text of the current field."},
    {"EditSpell", "EditSpell()",
     "Does nothing: this program has no spelling checker. The command is kept "
     "so that menus, buttons and command files that name it still run."},
    {"EditUndo", "EditUndo()",
     "Drops every change made to the current record since it was shown, by "
     "reading it again from the database and showing it."},
    {"EndOfField", "EndOfField([select])",
     "Moves the caret to the end of the current field, as Ctrl+End does. With "
     "select non-zero, or Shift held when select is absent, the selection is "
     "extended."},
    {"EndOfLine", "EndOfLine([select])",
     "Moves the caret to the end of its line, as End does. With select "
     "non-zero, or Shift held when select is absent, the selection is "
     "extended."},
    {"EndOfRecord", "EndOfRecord()",
     "Moves the caret to the end of the last field of the record and scrolls "
     "the view to the bottom, as Ctrl+Page Down does."},
    {"Exclude", "Exclude([query])",
     "Removes from the hit list the records that query finds (see Find for "
     "what a query may say). Several arguments are joined into one query with "
     "nothing between them. Without an argument the search dialog asks for the "
     "query; with Shift held, every open database is searched. Nothing happens "
     "when the hit list is empty."},
    {"ExcludeAll", "ExcludeAll([query])",
     "As Exclude, in every open database, one after the other, ending with the "
     "active one."},
    {"ExcludeRecno", "ExcludeRecno([numbers])",
     "Removes from the hit list the records with the given record numbers. The "
     "numbers are read from all the arguments, separated by spaces or commas, "
     "up to the first word that is not a number; they count a database's "
     "records from 0 (the number shown for a record, less 1 and less the "
     "database's record number base). Negative numbers and numbers of records "
     "that do not exist are skipped. Without an argument a box asks for the "
     "numbers."},
    {"Export",
     "Export([what, [from], [to], [format_file], [output], [flags], "
     "[method]])",
     "Writes records of the active database to a file or to the clipboard. "
     "Without arguments the Export Records To File dialog asks for everything. "
     "With arguments: what is 1 for the current record, 2 the hit list, 3 all "
     "records, 4 a range of the hit list, from position from to position to "
     "(counted from 1; from is 1 and to the end of the hit list when left "
     "out). format_file is the export format file (.exp) of the Formatted "
     "method. output is the file to write; left out, the records go to the "
     "clipboard; when the file exists you are asked whether to overwrite it or "
     "append to it. flags, decimal or hexadecimal after 0x, adds up: 0x02 "
     "convert to the DOS character set, 0x08 suppress blank lines (Formatted), "
     "0x80 convert to the Macintosh character set, 0x100 scramble the Natural "
     "format output, 0x1000 write the output file in UTF-8. method is 0 "
     "Formatted, 1 Comma Separated, 2 Tab Separated, 3 the Natural format; "
     "left out, Formatted when a format file is given, else Natural. A what "
     "outside 1 to 4 or a method outside 0 to 3 exports nothing."},
    {"FieldAppend", "FieldAppend([field_type])",
     "Adds a new field of field_type after the last field of the current "
     "record; the new field gets the default contents of its type and the "
     "focus. Without an argument the Choose Field Type dialog asks, with the "
     "current field's type chosen; with Shift held the current field's type is "
     "taken without asking. A record holds at most 160 fields. Not in a "
     "read-only database."},
    {"FieldChangeType", "FieldChangeType([field_type])",
     "Makes the current field a field of field_type, keeping its text; an "
     "empty field gets the new type's default contents. Without an argument "
     "the Choose Field Type dialog asks. Not in a read-only database."},
    {"FieldChangeTypeAll", "FieldChangeTypeAll()",
     "Applies again to every field of the current record the definition of its "
     "own field type, so that changed field definitions take effect in the "
     "record. Fields that show a picture or a computed text, and read-only "
     "fields, are left as they are. Not in a read-only database."},
    {"FieldDefine", "FieldDefine()",
     "Opens the field type definitions dialog, with the type of the current "
     "field selected (Text when there is none), to define, change and delete "
     "field types: their data type, font, attributes and word lists. The "
     "active database's own definitions are edited when it has them, else the "
     "global ones."},
    {"FieldDelete", "FieldDelete([field])",
     "Deletes the current field, or the field of the current record that field "
     "names: a field type name, optionally followed by an occurrence in square "
     "brackets, such as Author[2] for the second Author field. The last "
     "remaining field, a field that shows a picture or a computed text, and a "
     "read-only field are never deleted. Not in a read-only database."},
    {"FieldDown", "FieldDown([count])",
     "Moves the caret to the next field, count times (1 when absent), as "
     "Ctrl+Down does; the caret goes to the start of that field."},
    {"FieldGoto", "FieldGoto([field])",
     "Puts the caret at the start of the field of the current record that "
     "field names (a field type name, optionally with an occurrence such as "
     "Author[2]). Without an argument the Choose Field dialog lists the "
     "record's fields."},
    {"FieldInsert", "FieldInsert([field_type])",
     "Inserts a new field of field_type before the current field; it gets the "
     "default contents of its type and the focus. Without an argument the "
     "Choose Field Type dialog asks, with the current field's type chosen; "
     "with Shift held the current field's type is taken without asking. The "
     "record must have at least one field and fewer than 160. Not in a "
     "read-only database."},
    {"FieldJoin", "FieldJoin()",
     "Appends the text of the next field to the current field, with nothing "
     "between them, and removes the next field. Refused on the last field, for "
     "fields that show a picture or a computed text, for read-only fields and "
     "in a read-only database."},
    {"FieldSplit", "FieldSplit()",
     "Splits the current field in two: the selected text, or without a "
     "selection the text from the caret to the end, is cut out and becomes a "
     "new field of the same type right after it, which gets the focus. Refused "
     "at 160 fields, for a field that shows a picture or a computed text, for "
     "a read-only field and in a read-only database."},
    {"FieldUp", "FieldUp([count])",
     "Moves the caret to the field before, count times (1 when absent), as "
     "Ctrl+Up does; the caret goes to the end of that field."},
    {"File1", "File1()",
     "Opens the first database of the recent-files list of the File menu. When "
     "it is open already, its window is brought to the top with a beep; when "
     "its file is gone you are told so."},
    {"File2", "File2()",
     "Opens the second database of the recent-files list; as File1."},
    {"File3", "File3()",
     "Opens the third database of the recent-files list; as File1."},
    {"File4", "File4()",
     "Opens the fourth database of the recent-files list; as File1."},
    {"FileClose", "FileClose([all])",
     "Closes the active database window without a question: its current record "
     "is saved, and its hit list too unless the Hit List Options say "
     "otherwise. With a non-zero argument, or with Shift held and no argument, "
     "closes every database window."},
    {"FileCommand", "FileCommand(path)",
     "Runs the command file path: a text file of commands. Empty lines and "
     "lines that begin with # or ; are skipped, the other lines are joined "
     "with a space between them and run as one command text. The command file "
     "sees none of the arguments of the command that runs it. Without an "
     "argument nothing happens."},
    {"FileDelete", "FileDelete([path])",
     "Deletes a database from the disk after asking: its files .tex, .rot, "
     ".occ, .trm, .dir, .hit and .net. Its own definitions (.def), button bar "
     "(.bar) and command file (.cmd) are kept. path gets the extension .tex "
     "and is taken against the current directory; without an argument the "
     "Delete a Database dialog chooses the file. An open database is not "
     "deleted: its window is brought to the top instead."},
    {"FileExit$", "FileExit$()",
     "Closes the program, saving what has changed. It is reached only through "
     "its menu item: the dollar sign ends a command name in command text, so "
     "FileExit$ written there is taken for an unknown command FileExit."},
    {"FileExport",
     "FileExport([what, [from], [to], [format_file], [output], [flags], "
     "[method]])",
     "Same as Export: writes records to a file or to the clipboard."},
    {"FileImport",
     "FileImport([method, [source], [format_file], [record_type], "
     "[ignore_chars], [flags]])",
     "Same as Import: adds records to the active database from a file or from "
     "the clipboard. Not available in shared mode."},
    {"FileNew", "FileNew([path])",
     "Creates a new, empty database and opens it. path gets the extension .tex "
     "and is taken against the current directory; without an argument the File "
     "New dialog chooses the file. When the database exists you are asked "
     "whether to overwrite it; when it is open, its window is brought to the "
     "top instead. The stopword list and extra word characters of the file "
     "options go into the new database."},
    {"FileOpen", "FileOpen([path, [read_only]])",
     "Opens an existing database in a window of its own. path gets the "
     "extension .tex and is taken against the current directory; without an "
     "argument the File Open dialog chooses the file. A non-zero read_only "
     "opens it read-only. A database that is open already is brought to the "
     "top with a beep. The database's command file (the same name with .cmd) "
     "runs when it exists."},
    {"FileOptions", "FileOptions()",
     "Opens the File Options dialog: the extra characters that count as "
     "letters in the words of new databases, the stopword list that new "
     "databases and reindexes take, whether deleted space is looked for when a "
     "database opens (not in shared mode), whether new databases get their own "
     "field and record definitions and their own button bar, and the record "
     "number base of the active database."},
    {"FilePassword", "FilePassword()",
     "Opens the Change Password dialog of the active database: the old "
     "password, the new one and its verification (at most 11 characters, "
     "compared without regard to case; an empty new password removes it), "
     "whether the password is asked for when the database opens, and whether "
     "the database may be changed without it. A password that begins with _ is "
     "always asked for. Not available in shared mode."},
    {"FilePrint", "FilePrint([what, from, to, format_file])",
     "Same as Print: prints records on the current printer."},
    {"FileReindex", "FileReindex()",
     "Rebuilds the record file and the index of the active database from its "
     "records, after asking. The old files are first renamed to a numbered "
     "backup (0.tex, 1.tex and so on, in the database's directory) and deleted "
     "when the rebuild has finished; when it is stopped or fails, the backup "
     "is kept and its name shown. Not available in shared mode, nor for a "
     "database that may not be changed."},
    {"FileSaveCopyAs", "FileSaveCopyAs([path])",
     "Writes a copy of the active database under another name: the database is "
     "closed, so that everything is on disk, its files are copied to path "
     "(with the extension .tex, taken against the current directory), and it "
     "is opened again. Without an argument the File Save Copy As dialog "
     "chooses the name. When the target exists you are asked whether to "
     "overwrite it. Not available in shared mode."},
    {"Find", "Find([query])",
     "Searches the active database and makes the records found its hit list, "
     "at the first record. query is a search command of one or more clauses: a "
     "word, a phrase (words with spaces between them), a wildcard such as "
     "comput* or *ology, two words with [near] between them, or a field "
     "condition such as Author=smith, Year>1990 or Year=1990 [to] 1995 (the "
     "operators are = contains, <> does not contain, <, <=, > and >= compare, "
     "== the whole field equals, >< no field equals). Clauses are joined by "
     "[and] or &, [or] or |, and [not], and combine strictly from left to "
     "right. Case does not matter. Several arguments are joined into one query "
     "with nothing between them. Without an argument the search dialog asks "
     "for the query (the command-line box or the field-condition form, as the "
     "search options say). With Shift held, every open database is searched. "
     "When nothing is found you are asked whether to return to the previous "
     "hit list."},
    {"FindAll", "FindAll([query])",
     "As Find, in every open database, one after the other, ending with the "
     "active one; no question is asked when nothing is found."},
    {"FindAllRecords", "FindAllRecords()",
     "Makes a hit list of every record of the active database, staying on the "
     "record shown."},
    {"FindRecno", "FindRecno([numbers])",
     "Makes a hit list of the records with the given record numbers, in "
     "record-number order. The numbers are read from all the arguments, "
     "separated by spaces or commas, up to the first word that is not a "
     "number; they count a database's records from 0 (the number shown for a "
     "record, less 1 and less the database's record number base). Negative "
     "numbers and numbers of records that do not exist are skipped. Without an "
     "argument a box asks for the numbers."},
    {"GetGlossary", "GetGlossary([name])",
     "Replaces the selection, or the word at the caret, by the text of the "
     "glossary entry it names (names compared without regard to case; at most "
     "31 characters); references %name% in the entry's text are replaced by "
     "those entries' texts. With name, the selection (or nothing, at the "
     "caret) gives way to that entry. A name without an entry shows a "
     "message. Nothing happens in a field or record that cannot be changed."},
    {"HardSpace", "HardSpace()",
     "Types a hard space (character 160) at the caret: a space at which "
     "wrapping never breaks a line."},
    {"Harvest", "Harvest(fields, joiner)",
     "Shows in a message the text gathered from the field buttons of the "
     "current record (see CheckButton and RadioButton). fields is a list of "
     "words: a word that names a field of the record (such as Subject or "
     "Subject[2]) gives the values of that field's buttons that hold one, in "
     "order, with joiner between them; any other word is taken as it is, with "
     "a space before and after it, so that Harvest(\"Colour [or] Shape\", \" | "
     "\") can build a query. Both arguments are needed. HarvestFind and its "
     "sisters search with the gathered text."},
    {"HarvestCrossRef", "HarvestCrossRef(fields, joiner)",
     "Gathers text from the field buttons as Harvest does and cross-references "
     "it as CrossRef does with a selection: stacks the hit list and finds it, "
     "leaving out the current record. A gathered text of more than 73 "
     "characters does nothing."},
    {"HarvestExclude", "HarvestExclude(fields, joiner)",
     "Gathers text from the field buttons as Harvest does and removes from the "
     "hit list the records it finds, as Exclude does."},
    {"HarvestFind", "HarvestFind(fields, joiner)",
     "Gathers text from the field buttons as Harvest does and searches with it "
     "as Find does."},
    {"HarvestNarrow", "HarvestNarrow(fields, joiner)",
     "Gathers text from the field buttons as Harvest does and keeps only the "
     "records of the hit list it finds, as Narrow does."},
    {"HarvestWiden", "HarvestWiden(fields, joiner)",
     "Gathers text from the field buttons as Harvest does and adds the records "
     "it finds to the hit list, as Widen does."},
    {"HelpAbout", "HelpAbout([extended])",
     "Shows the About box with the program's title and version. With a "
     "non-zero argument, or with Shift held and no argument, the extended "
     "About box, which also shows the system, the code page, the program's "
     "directory, the definitions, synonym, glossary and help files, the "
     "character table in use and the active database."},
    {"HelpContents", "HelpContents()",
     "Opens the contents page of the help in your web browser. F1 sends "
     "it."},
    {"HelpContext", "HelpContext([file], [context])",
     "Opens the help at a context number: the page of that number in the "
     "help, as a dialog's Help button does (the dialog's number is its "
     "context; an unknown number opens the contents). When file names a "
     "file that exists, that file is opened in your web browser instead, "
     "at its start."},
    {"HelpHelp", "HelpHelp()",
     "Opens the page of the help that tells how to use the help."},
    {"HelpIndex", "HelpIndex()",
     "Opens the index of the help: every topic, command and function in "
     "alphabetical order."},
    {"HideImage", "HideImage()",
     "Closes the image viewer window. Nothing happens when it is not open."},
    {"HitListCommand", "HitListCommand(text)",
     "After asking, runs the command text on each record of the hit list "
     "from the current one to the end, saving each, and ends on the first "
     "record. Escape stops it, and so does a text that fails or a record "
     "that cannot be saved."},
    {"HitListLoad", "HitListLoad([file])",
     "Loads a hit list saved by HitListSave into the active database, with its "
     "position, marks and hit terms. file gets the extension .hit and is "
     "looked for in the current directory, then the home directory; without an "
     "argument the Open Hit List dialog chooses it. When the file was saved "
     "from another database you are asked first. With Stack Automatically on, "
     "the hit list is stacked first."},
    {"HitListMerge", "HitListMerge()",
     "Takes the most recently stacked hit list off the stack and combines the "
     "current hit list with it: by widening (OR, the records of both) or by "
     "narrowing (AND, the records in both), as the Hit List Options say. "
     "Nothing happens when the stack is empty."},
    {"HitListOptions", "HitListOptions()",
     "Opens the Hit List Options dialog: Stack Automatically (every search and "
     "move stacks the hit list, keeping the last 99), Wrap At Either End (Next "
     "and Prev go round), whether HitListMerge narrows or widens, whether the "
     "hit list is saved when a database closes and loaded when it opens, and "
     "whether a database opened without a hit list gets a list of all its "
     "records. Changing Stack Automatically empties the stack of the active "
     "database."},
    {"HitListPop", "HitListPop([oldest])",
     "Returns to the most recently stacked hit list, with its position, marks "
     "and hit terms. With a non-zero argument, or with Shift held and no "
     "argument, returns to the oldest stacked hit list and discards the others "
     "(not with Stack Automatically on). Nothing happens when the stack is "
     "empty."},
    {"HitListPush", "HitListPush()",
     "Puts a copy of the hit list on the hit list stack, to come back to with "
     "HitListPop. Without Stack Automatically the stack holds at most 100 "
     "lists, and a push onto a full stack is refused; with it, the oldest list "
     "gives way. An empty hit list is not stacked."},
    {"HitListSave", "HitListSave([file])",
     "Saves the hit list of the active database, with its position, marks and "
     "hit terms, to a hit list file. file gets the extension .hit and is "
     "looked for in the current directory, then the home directory; without an "
     "argument the Save Hit List dialog chooses it."},
    {"IfStatus", "IfStatus(mask, then, else)",
     "Runs the command text then when the program's state shares a bit with "
     "mask, otherwise the command text else; an empty text runs nothing. mask "
     "is a number, decimal or hexadecimal after 0x; some of its bits: 0x1 a "
     "database is open and active, 0x2 it may be changed, 0x4 the hit list is "
     "not empty, 0x10 the current record is not locked, 0x20 the current field "
     "has a selection, 0x40 the clipboard holds text, 0x80 the hit list stack "
     "is not empty, 0x400 the current record has unsaved changes, 0x1000 the "
     "source view is shown, 0x10000 the current record has parents, 0x20000 it "
     "has children, 0x4000000 the current field is empty. All three arguments "
     "are needed (\"\" is an empty one); otherwise nothing happens. Example: "
     "IfStatus(0x4, \"Next()\", \"\")."},
    {"Import",
     "Import([method, [source], [format_file], [record_type], "
     "[ignore_chars], [flags]])",
     "Adds records to the active database from a file or from the clipboard; "
     "the hit list becomes the records imported. Without arguments the Import "
     "Records From File dialog asks for everything. With arguments: method is "
     "1 the Natural format, 2 another Lexora database, 3 Inflected (tagged; "
     "needs a format file), 4 Non-inflected (needs a format file), 5 a DBF "
     "file, 6 Files As Records (source is a directory followed by file names "
     "separated by spaces, each file a record), 7 Comma Separated, 8 Tab "
     "Separated, 9 Simple (paragraphs). source is the file to read; left out, "
     "the clipboard. format_file is the import format file (.imp) of methods 3 "
     "and 4. record_type is the record type the records of methods 5 to 9 get, "
     "Default when left out; a name with a dot in it is a record template "
     "file. ignore_chars is up to 10 characters removed from every field. "
     "flags, decimal or hexadecimal after 0x, adds up: 0x01 strip leading "
     "blanks, 0x02 convert from the DOS character set, 0x04 minimise the "
     "program while importing, 0x08 ignore blank fields, 0x10 strip trailing "
     "blanks, 0x20 ignore single line breaks, 0x40 do not fill the automatic "
     "fields, 0x80 convert from the Macintosh character set, 0x100 the Natural "
     "file is scrambled; left out, the flags of the last import. A method "
     "outside 1 to 9 imports nothing. Not available in shared mode."},
    {"Insert", "Insert(text)",
     "Types text at the caret of the current field, in place of the selection, "
     "as typing it would. In a quoted argument backslash escapes stand for "
     "characters: \\n line feed, \\r carriage return, \\t tab, \\s space, and "
     "a backslash with a decimal code for that character, so "
     "Insert(\"\\65\\66\\n\") types AB and a line feed; outside quotes a "
     "backslash is typed as it is."},
    {"KinAbandonChild", "KinAbandonChild([all])",
     "Breaks the link between the current record and one of its children, "
     "chosen from the list of them: the child loses this record from its "
     "parents and this record loses the child from its children. With a "
     "non-zero argument, or with Shift held and no argument, breaks the links "
     "to all its children. Needs a record with children, a database that is "
     "not read-only and room on the hit list stack."},
    {"KinAbandonParent", "KinAbandonParent([all])",
     "Breaks the link between the current record and one of its parents, "
     "chosen from the list of them; with a non-zero argument, or with Shift "
     "held and no argument, the links to all its parents. Both sides of each "
     "link are changed. Needs a record with parents, a database that is not "
     "read-only and room on the hit list stack."},
    {"KinAdopt", "KinAdopt()",
     "Makes other records children of the current record. The Adopt Child "
     "Records box opens and stays open while you find the record or records to "
     "adopt; OK then links either the record shown or every record of the hit "
     "list. Records without a name get one (an invented name, or one common "
     "name that you type). Both sides of each link are saved."},
    {"KinAdoptChild", "KinAdoptChild()",
     "Same as KinAdopt: makes other records children of the current record."},
    {"KinBegetChild", "KinBegetChild([record_type])",
     "Creates a new record as a child of the current record: of record_type, "
     "or without an argument of the type chosen in the Choose Record Type "
     "dialog; a name with a dot in it is a record template file. Each record "
     "gets an invented name when it has none, and each names the other in its "
     "kin. Needs a database that is not read-only and room on the hit list "
     "stack."},
    {"KinFindAllChildren", "KinFindAllChildren()",
     "Stacks the hit list and makes a new one of the children of every record "
     "of the hit list. HitListPop returns to the old one."},
    {"KinFindAllParents", "KinFindAllParents()",
     "Stacks the hit list and makes a new one of the parents of every record "
     "of the hit list. HitListPop returns to the old one."},
    {"KinFindChildren", "KinFindChildren()",
     "Stacks the hit list and makes a new one of the current record's "
     "children. HitListPop returns to the old one."},
    {"KinFindParent", "KinFindParent()",
     "Stacks the hit list and makes a new one of the current record's parents. "
     "HitListPop returns to the old one."},
    {"KinFindParents", "KinFindParents()",
     "Same as KinFindParent: makes a hit list of the current record's "
     "parents."},
    {"KinImprint", "KinImprint()",
     "Makes other records parents of the current record. The Imprint Parent "
     "Records box opens and stays open while you find the record or records to "
     "become parents; OK then links either the record shown or every record of "
     "the hit list. Records without a name get one (an invented name, or one "
     "common name that you type). Both sides of each link are saved."},
    {"KinImprintParent", "KinImprintParent()",
     "Same as KinImprint: makes other records parents of the current record."},
    {"LayoutClose", "LayoutClose()",
     "Closes the screen layout of the active database, asking first whether "
     "to save it when it was changed; the record view stacks its fields "
     "again."},
    {"LayoutCreateType", "LayoutCreateType([record_type])",
     "Adds the default layout of a record type to the current screen layout, "
     "replacing the one that type had: each field of the type's definition "
     "under the last, its name beside it. Without an argument a dialog asks "
     "for the type. Needs a layout that may be written."},
    {"LayoutDeleteItem", "LayoutDeleteItem()",
     "Removes the current item of the layout being edited. Works only in the "
     "source view with a layout open."},
    {"LayoutDeleteType", "LayoutDeleteType([record_type])",
     "Removes the layout of a record type from the current screen layout; "
     "records of that type are then shown with stacked fields. Without an "
     "argument a dialog asks for the type."},
    {"LayoutInsertItem", "LayoutInsertItem([kind])",
     "Adds an item to the layout being edited, 10 pixels right of and below "
     "the current one and as large, and opens its properties dialog; "
     "cancelling the dialog takes it out again. kind is 70 a field, 84 text, "
     "66 a bitmap picture, 77 a metafile, 67 a command button, 128 a hollow "
     "frame or 129 a filled rectangle; without it, the current item's kind. "
     "Another number is an error. Works only in the source view with a "
     "layout open."},
    {"LayoutMoveItem", "LayoutMoveItem()",
     "Puts the pointer on the centre of the current layout item and lets you "
     "drag it. Works only in the source view with a layout open."},
    {"LayoutNew", "LayoutNew([file])",
     "Writes a new screen layout with the default layout of every record "
     "type to file and opens it, after asking whether to overwrite a file "
     "that is there and whether to save a changed current layout. Without "
     "an argument a file dialog asks."},
    {"LayoutOpen", "LayoutOpen([file])",
     "Opens the screen layout in file for the active database, after asking "
     "whether to save a changed current layout. A file that is not a layout "
     "leaves the database without one. Without an argument a file dialog "
     "asks."},
    {"LayoutProps", "LayoutProps()",
     "Opens the properties dialog of the current layout item: its position "
     "and size, its text, border, alignment, font and colour. Works only in "
     "the source view with a layout open."},
    {"LayoutSave", "LayoutSave()",
     "Writes the current screen layout to its file."},
    {"LayoutSaveAs", "LayoutSaveAs([file])",
     "Writes the current screen layout to file, which becomes its file; an "
     "empty name keeps the one it has. Without an argument a file dialog "
     "asks."},
    {"LayoutSnap", "LayoutSnap([size])",
     "With a size in pixels, makes it the snap grid of the layout editor (0 "
     "turns snapping off; 1 to 3 are ignored). Without one, turns the grid "
     "on or off; with Shift held, asks for the size."},
    {"LineDown", "LineDown([count], [select])",
     "Moves the caret count lines down (1 when absent), as the Down key does: "
     "from the last line to the next field. With select non-zero, or Shift "
     "held when select is absent, the selection is extended."},
    {"LineUp", "LineUp([count], [select])",
     "Moves the caret count lines up (1 when absent), keeping its place along "
     "the line, as the Up key does: from the first line to the field before. "
     "The selection is extended only when select is non-zero."},
    {"ListIndex", "ListIndex([file])",
     "Writes the whole index of the active database to a text file, one line "
     "per entry: the number of records that hold it, the field it is in (or "
     "its type, such as (date), when it is in no field defined now) and the "
     "value. Without an argument the List Index To File dialog chooses the "
     "file. An existing file is overwritten or appended to, as you answer. "
     "Reports the number of lines written."},
    {"LogClear", "LogClear()", "Empties the log window when it is open."},
    {"LogOff", "LogOff()",
     "Stops logging, to the log file and to the log window alike; an open log "
     "window stays open."},
    {"LogOn", "LogOn([to_file])",
     "Starts logging: with a non-zero argument to the log file in the settings "
     "directory, which is emptied first; otherwise to the log window. "
     "LogOptions chooses what is logged."},
    {"LogOptions", "LogOptions([flags])",
     "Chooses what the log records. flags, decimal or hexadecimal after 0x, "
     "adds up: 0x001 every command run, 0x002 input files opened and closed, "
     "0x004 import lines and records, 0x008 the position in the hit list, "
     "0x010 search commands, 0x020 databases activated, 0x040 the messages "
     "shown and files deleted, 0x080 records created and imported, 0x100 "
     "timings, 0x200 the creation of the log file. Without an argument the Log "
     "Options dialog asks."},
    {"Maximize", "Maximize([frame])",
     "Maximises the active database window; with a non-zero argument the "
     "program's main window instead."},
    {"MCI", "MCI(strings)",
     "Sends media control strings that open, play, stop and close sound "
     "files, such as \"open chime.wav alias chime; play chime wait; close "
     "chime\". The strings are separated by semicolons or line breaks and "
     "sent in turn; the text a string returns is shown on the status bar. "
     "The first string that fails shows its error and the rest are not "
     "sent. Without sound on the system every string fails."},
    {"MessageBox", "MessageBox(text, caption, type)",
     "Shows a message box with text and caption, even in quiet mode; the "
     "caption is also shown in the status bar. type is a number, decimal or "
     "hexadecimal after 0x, that chooses the buttons and sign of the box as "
     "the system's standard boxes do: 0 OK, 1 OK and Cancel, 3 Yes, No and "
     "Cancel, 4 Yes and No; add 16 for a stop sign, 32 a question mark, 48 an "
     "exclamation mark, 64 an information sign. All three arguments are "
     "needed; otherwise nothing happens."},
    {"Minimize", "Minimize([frame])",
     "Minimises the active database window; with a non-zero argument the "
     "program's main window instead."},
    {"ModifyButton", "ModifyButton([slot])",
     "Changes a button of the button bar: the active database window's bar, "
     "or the main window's when no database window is active or it is "
     "minimised. slot is the button's place from 0 (the leftmost) to 25; "
     "without it the pointer picks the place on the bar (Escape gives up). "
     "The Modify Button dialog then sets the button's picture, its commands "
     "and the description the status bar shows while it is held down; an "
     "empty command text leaves the place as it was, and Delete Button "
     "empties it. The bar file keeps the change when the window closes or "
     "Comfort runs. Does nothing while the button bars are hidden."},
    {"ModifyGlossary", "ModifyGlossary()", "Same as EditGlossary."},
    {"ModifyKin", "ModifyKin([parents], [children])",
     "Sets the current record's lists of parent and child names: parents and "
     "children are record names separated by spaces, each replacing its list, "
     "and a list whose argument is left out stays as it is. Without arguments "
     "the Modify Kin dialog shows both lists for editing. Only this record "
     "changes: the records named do not get the other side of the link "
     "(KinAdopt and KinImprint make both sides). Not in a read-only database."},
    {"ModifySynonyms", "ModifySynonyms()",
     "Opens the dialog that edits the synonym list that searches use to find "
     "other words along with the ones asked for. Needs a synonym list loaded."},
    {"ModifyTexHeader", "ModifyTexHeader(path)",
     "Shows and changes the header fields of the database file path (with the "
     "extension .tex, taken against the current directory): its version, "
     "record number base, password, window position and the like. Meant for "
     "repairing a database that is not open; a wrong value can make it "
     "unusable. The active database is refused with a beep. Without an "
     "argument nothing happens."},
    {"Narrow", "Narrow([query])",
     "Keeps only the records of the hit list that query finds (see Find for "
     "what a query may say). Several arguments are joined into one query with "
     "nothing between them. Without an argument the search dialog asks for the "
     "query; with Shift held, every open database is searched. Nothing happens "
     "when the hit list is empty."},
    {"NarrowAll", "NarrowAll([query])",
     "As Narrow, in every open database, one after the other, ending with the "
     "active one."},
    {"NarrowRecno", "NarrowRecno([numbers])",
     "Keeps only the records of the hit list with the given record numbers. "
     "The numbers are read from all the arguments, separated by spaces or "
     "commas, up to the first word that is not a number; they count a "
     "database's records from 0 (the number shown for a record, less 1 and "
     "less the database's record number base). Without an argument a box asks "
     "for the numbers."},
    {"Neologize", "Neologize()",
     "Gives the current record a newly invented pronounceable name, in place "
     "of the name it had; the records linked to it as kin learn the new name. "
     "Not in a read-only database."},
    {"Next", "Next([last])",
     "Shows the next record of the hit list; with a non-zero argument, or with "
     "Shift held and no argument, the last. At the end of the hit list you are "
     "told so, unless Wrap At Either End (Hit List Options) is on, which goes "
     "round to the first record. The record shown is saved first. Needs a hit "
     "list of at least two records."},
    {"Overview", "Overview([field])",
     "Opens the Overview Hit List dialog: one line per record of the hit list, "
     "eleven at a time, showing the chosen texts of each record (the first "
     "field, the record name, the record type or any fields, chosen in the "
     "Field(s) list; field selects the first one, else the field that holds "
     "the cursor). A star marks a marked record. Clicking a line makes its "
     "record current, clicking the current line or Mark marks or unmarks it; "
     "OK shows the record chosen, Cancel goes back to the record you started "
     "from, and the marks stay either way. Needs a hit list of fewer than "
     "32767 records."},
    {"Prev", "Prev([first])",
     "Shows the previous record of the hit list; with a non-zero argument, or "
     "with Shift held and no argument, the first. At the start of the hit list "
     "you are told so, unless Wrap At Either End (Hit List Options) is on, "
     "which goes round to the last record. The record shown is saved first. "
     "Needs a hit list of at least two records."},
    {"Previous", "Previous([first])",
     "Same as Prev: shows the previous record of the hit list."},
    {"Print", "Print([what, from, to, format_file])",
     "Prints records of the active database on the current printer: what is "
     "1 for the current record, 2 for the hit list, 3 for all records (the hit "
     "list is left as it was) and 4 for the hit list positions from to to. "
     "format_file names the print format that lays out each record; with an "
     "empty one (\"\") each record is printed on pages of its own, by the "
     "screen layout when that has one for its record type, else as a list of "
     "its fields. With any of the four missing the Print Records dialog asks. "
     "Without a printer nothing is printed."},
    {"PrinterSetup", "PrinterSetup([device, driver, port])",
     "Chooses the printer that printing uses. With all three arguments they "
     "name it: lexora-cli prints to a PDF file, the port. Otherwise the print "
     "setup dialog asks. Until a printer is chosen, printing uses the device "
     "line of section windows in win.ini (\"device,driver,port\"), else the "
     "system's default printer."},
    {"Quiet", "Quiet(level)",
     "Raises, lowers or resets the quiet level: a level above 0 raises it by "
     "one, 0 resets it to 0, below 0 lowers it by one. While it is above 0 "
     "messages are not shown and questions are answered with the reply that "
     "Reply sets, so that command files run unattended. Command text in square "
     "brackets, [ ... ], runs quietly too. Without an argument nothing "
     "changes."},
    {"RadioButton", "RadioButton(mark, value)",
     "As CheckButton, and first clears every other button of the same field, "
     "so that the buttons of one field work as a group of which at most one is "
     "set. Both arguments are needed, and a field button must have the focus."},
    {"RecordChangeType", "RecordChangeType([record_type])",
     "Gives the current record another record type; only the type changes, its "
     "fields stay as they are (RecordConform adds the fields of the new type). "
     "Without an argument the Choose Record Type dialog asks. Not in a "
     "read-only database."},
    {"RecordConform", "RecordConform([record_type])",
     "Puts the fields of the current record in the order of the definition of "
     "record_type, or without an argument of its own type: for each field of "
     "the definition the first unused field of that type moves into place, or "
     "a new empty field is made; fields the definition does not name follow in "
     "their old order. Nothing happens for a type that is not defined. Not in "
     "a read-only database."},
    {"RecordCreate", "RecordCreate([record_type])",
     "Creates a new record of record_type and shows it; it is added to the hit "
     "list. Without an argument the Choose Record Type dialog asks, with the "
     "current record's type chosen; with Shift held that type is taken without "
     "asking. A name with a dot in it is a record template file (see "
     "RecordCreateTemplate). The record gets one field for each field of its "
     "type's definition, the default contents of its fields and the automatic "
     "fields Created, CreatedTime, Creator and RecNo; with Autoneologize New "
     "Records on it also gets an invented name."},
    {"RecordCreateTemplate", "RecordCreateTemplate([file])",
     "Creates a new record from a record template file (.tem) written by "
     "RecordSaveAsTemplate: its type, name, kin and fields come from the "
     "template. file gets the extension .tem; without an argument the Load "
     "Record Template dialog chooses it."},
    {"RecordDefine", "RecordDefine()",
     "Opens the record type definitions dialog, to define, change and delete "
     "record types and the list of fields that new records of each type get. "
     "The active database's own definitions are edited when it has them, else "
     "the global ones."},
    {"RecordDelete", "RecordDelete()",
     "Erases the current record from the database, without asking. Its name is "
     "removed from its kin, and it leaves the hit list and the marks. "
     "RecordUndelete can bring it back while its space has not been reused."},
    {"RecordDrop", "RecordDrop()",
     "Drops the current record from the hit list; the record stays in the "
     "database. It is saved first as it stands."},
    {"RecordDropMarked", "RecordDropMarked()",
     "Drops every marked record from the hit list; the marks stay."},
    {"RecordDropUnmarked", "RecordDropUnmarked()",
     "Drops every record that is not marked from the hit list, keeping the "
     "marked ones in their order."},
    {"RecordMark", "RecordMark([mark])",
     "Marks the current record when it is not marked and unmarks it when it "
     "is. With an argument, a non-zero number marks and 0 unmarks. Marks "
     "belong to records and stay through searches; RecordDropMarked and "
     "RecordDropUnmarked use them."},
    {"RecordName", "RecordName([name])",
     "Gives the current record the record name name: a letter or underscore "
     "followed by up to 30 letters, digits or underscores. The records linked "
     "to it as kin learn the new name. Without an argument the Record Name "
     "dialog asks, where an empty name removes the name and Autoneologize New "
     "Records can be set. Not in a read-only database."},
    {"RecordSaveAsTemplate", "RecordSaveAsTemplate([file])",
     "Saves the current record to a record template file, from which "
     "RecordCreateTemplate creates new records. file gets the extension .tem; "
     "without an argument the Save Record As Template dialog chooses it."},
    {"RecordUndelete", "RecordUndelete([choice])",
     "Brings back a deleted record whose space has not been reused. The "
     "Undelete Record dialog lists them by the text of their first field, the "
     "most recently deleted first; with an argument, the record at place "
     "choice of that list is brought back without the dialog, 0 being the most "
     "recently deleted. The record joins the hit list and is shown, and its "
     "links to its kin come back. Not available in shared mode, nor for a "
     "database that may not be changed."},
    {"Repeat", "Repeat([count])",
     "Runs the last command again count times, once when left out; nothing "
     "when count is 0 or less. The repeated command is given the arguments of "
     "Repeat itself, so Repeat(3) after FindAll(x) runs FindAll(3) three "
     "times. Pressing Escape stops a long repeat."},
    {"Reply", "Reply([value])",
     "Sets the answer that questions get while the quiet level is above 0 (see "
     "Quiet): 16 OK (also when left out), 32 Yes, 64 Yes to all, 128 "
     "Overwrite, 256 Append, 512 Retry, 1024 No, 2048 No to all, 4096 Cancel. "
     "Before any Reply the answer is Cancel. Example: [Reply(32) "
     "FileDelete(old)] deletes old.tex without showing the question."},
    {"ReportHits", "ReportHits([record_terms])",
     "Lists the hit terms of the last search in the Search Hits dialog; with a "
     "non-zero argument, or with Shift held and no argument, the index terms "
     "of the record shown instead. Narrow there keeps only the records of the "
     "hit list that hold one of the terms selected. Nothing happens when the "
     "hit list is empty."},
    {"Restore", "Restore([frame])",
     "Restores the active database window to its normal size; with a non-zero "
     "argument the program's main window instead."},
    {"Run", "Run([line])",
     "Starts another program: the first word of the line is the program, "
     "the others its arguments, one each (double quotes keep white space "
     "in one), never read by a shell. A file that is no program is opened "
     "as the desktop opens it. Without an argument the text selected in "
     "the current field, or the word around the caret, is the line."},
    {"Save", "Save()",
     "Saves the current record now when it has changed, checking its values "
     "first and filling the automatic fields Modified, ModifyTime and "
     "Modifier."},
    {"SearchExclude", "SearchExclude([query])",
     "Same as Exclude: removes from the hit list the records that query "
     "finds."},
    {"SearchExcludeAll", "SearchExcludeAll([query])",
     "Same as ExcludeAll: Exclude in every open database."},
    {"SearchFind", "SearchFind([query])",
     "Same as Find: searches the active database and makes the records found "
     "its hit list."},
    {"SearchFindAll", "SearchFindAll([query])",
     "Same as FindAll: Find in every open database."},
    {"SearchFindAllRecords", "SearchFindAllRecords()",
     "Same as FindAllRecords: makes a hit list of every record."},
    {"SearchListAllHits", "SearchListAllHits([record_terms])",
     "Same as ReportHits: lists the hit terms of the last search."},
    {"SearchNarrow", "SearchNarrow([query])",
     "Same as Narrow: keeps only the records of the hit list that query "
     "finds."},
    {"SearchNarrowAll", "SearchNarrowAll([query])",
     "Same as NarrowAll: Narrow in every open database."},
    {"SearchOptions", "SearchOptions()",
     "Opens the Search Options dialog: synonyms off, regular or wider; "
     "highlighting the hit terms in the record shown; putting the caret on the "
     "first hit term; keeping the search commands typed for the next session; "
     "and whether a search without a query asks in the command-line search box "
     "or in the field-condition form."},
    {"SearchWiden", "SearchWiden([query])",
     "Same as Widen: adds the records that query finds to the hit list."},
    {"SearchWidenAll", "SearchWidenAll([query])",
     "Same as WidenAll: Widen in every open database."},
    {"SetFlag", "SetFlag(group, mask)",
     "Sets the bits of mask in a group of settings flags. group is one of "
     "Dialect, EditFind, Export, File, Import, Log, Print, Record, Search, "
     "Sort, Spell and View (case ignored; an unknown group does nothing); mask "
     "is a number, decimal or hexadecimal after 0x. A change of View lays the "
     "windows out again: SetFlag(View, 0x1000) hides the menu bar. Both "
     "arguments are needed. See also ClearFlag and ToggleFlag."},
    {"SetImageZoom",
     "SetImageZoom(percent1, percent2, percent3, percent4, "
     "percent5)",
     "Sets the five zoom levels of the image viewer, in percent, from the "
     "smallest to the largest (at first 25, 50, 75, 100 and 200); the zoom "
     "buttons step through them. A level above 1600 is taken as 1600. With "
     "fewer than five arguments, or one that is not a number above 0, nothing "
     "changes."},
    {"SetTitle", "SetTitle(title)",
     "Replaces the program title (at most 63 characters), which the main "
     "window's caption and the message boxes show. Without an argument nothing "
     "changes."},
    {"Sort", "Sort([field], [flags], [first words])",
     "Puts the hit list of the active database in the order of a field: a "
     "field name (the first field of that name in each record), (First) for "
     "the first field, (Name) for the record name or (Type) for the record "
     "type. Dates, times and numbers sort by value. flags, when given, "
     "replace the SortFlags setting: 1 descending, 2 leave out blanks, 4 "
     "leave out punctuation, 8 pass over a leading word of the first words, "
     "16 compare with regard to case, 32 use only the last word; first words "
     "(at most 31 characters, \"a an the\" at start) replaces the list that "
     "flag 8 passes over. Sorting a sorted list again keeps the order of "
     "records with equal keys, so that sorting by one field and then by "
     "another orders by the second, then the first. The next search puts the "
     "list back in record-number order, as stopping a sort does. Without "
     "arguments the Sort Hit List dialog asks. Nothing happens on an empty "
     "hit list."},
    {"Spell", "Spell()",
     "Does nothing: this program has no spelling checker. The command is kept "
     "so that menus, buttons and command files that name it still run."},
    {"SpellOptions", "SpellOptions()",
     "Does nothing: this program has no spelling checker. The command is kept "
     "so that menus, buttons and command files that name it still run."},
    {"Stack", "Stack()",
     "Same as HitListPush: puts a copy of the hit list on the hit list stack."},
    {"StartOfField", "StartOfField([select])",
     "Moves the caret to the start of the current field, as Ctrl+Home does. "
     "With select non-zero, or Shift held when select is absent, the "
     "selection is extended."},
    {"StartOfLine", "StartOfLine([select])",
     "Moves the caret to the start of its line, as Home does. With select "
     "non-zero, or Shift held when select is absent, the selection is "
     "extended."},
    {"StartOfRecord", "StartOfRecord()",
     "Moves the caret to the start of the first field of the record and "
     "scrolls the view to the top, as Ctrl+Page Up does."},
    {"Sulk", "Sulk([file], [buttons], [options])",
     "Opens a Search-U-Like form: a search dialog designed in the text file "
     "file (without an argument the Open Search-U-Like Dialog dialog asks for "
     "it). Its first line gives the caption and the dialog's x, y, width and "
     "height; each further line a label, the field it searches (a field name, "
     "a type name such as (date), or \"\" for a line of text alone) and the "
     "x, y, width and height of the label and of its edit box, in dialog "
     "units; lines beginning with # or ; are skipped. Find, Widen, Narrow and "
     "Exclude search for every box that holds text (Year>1990, or Title=rose "
     "for a box holding rose), the boxes joined by & or, with options 1, by "
     "|; Shift held searches every open database. Index... looks the box's "
     "field up in the index, its pick list or vocabulary; Save... and "
     "Recall... keep the contents under a name in the settings file, and "
     "Recall Last brings back the last search made with any form. buttons, a "
     "number (decimal or hexadecimal after 0x), chooses the buttons shown: "
     "1 Find, 2 Widen, 4 Narrow, 8 Exclude, 16 Index, 32 Save, 64 Recall, "
     "128 Recall Last, 256 Cancel, 512 Help (shown when a help file of the "
     "same name with the extension .hlp lies beside file); all of them when "
     "left out."},
    {"ToggleFlag", "ToggleFlag(group, mask)",
     "Inverts the bits of mask in a group of settings flags. group is one of "
     "Dialect, EditFind, Export, File, Import, Log, Print, Record, Search, "
     "Sort, Spell and View (case ignored; an unknown group does nothing); mask "
     "is a number, decimal or hexadecimal after 0x. A change of View lays the "
     "windows out again; ToggleFlag(View, 0x1000) hides or shows the menu bar. "
     "Both arguments are needed. See also SetFlag and ClearFlag."},
    {"UserCommand", "UserCommand()",
     "Asks for command text in the Input Command box and runs it when the "
     "current command has finished."},
    {"ViewBacktrack", "ViewBacktrack([oldest])",
     "Same as HitListPop: returns to the most recently stacked hit list."},
    {"ViewCrossRef", "ViewCrossRef([text])",
     "Same as CrossRef: stacks the hit list and finds the text given or "
     "selected."},
    {"ViewCrossReference", "ViewCrossReference([text])",
     "Same as CrossRef: stacks the hit list and finds the text given or "
     "selected."},
    {"ViewDelete", "ViewDelete()",
     "Erases every record of the hit list from the database, after asking. The "
     "progress box can stop it. RecordUndelete can bring records back while "
     "their space has not been reused."},
    {"ViewFieldComment", "ViewFieldComment()",
     "Shows the comment of the current field's type, as its field definition "
     "gives it."},
    {"ViewGoto", "ViewGoto([position])",
     "Shows the record at position (counted from 1) of the hit list. Without "
     "an argument the View Goto box asks, showing the current position. A "
     "position outside the hit list does nothing."},
    {"ViewGotoRecno", "ViewGotoRecno([record_number])",
     "Shows the record with the record number given, when it is in the hit "
     "list, else the first record of the hit list. The number counts the "
     "database's records from 0 (the number shown for a record, less 1 and "
     "less the database's record number base). Without an argument a box asks, "
     "showing the current record's number."},
    {"ViewImage", "ViewImage([field])",
     "Opens the image viewer on the picture that the field of that name (the "
     "first of the name; without an argument, the current field) names in the "
     "current record, or brings the open viewer to the front and points it "
     "there. The field's text names the picture file, optionally its display "
     "width and height, and the words Invert, Page, Rotate, X, Y and Zoom, "
     "each with a number, to start the viewer with. The viewer follows the "
     "database from record to record; its buttons zoom in and out (Shift: to "
     "the largest or smallest level), fit the picture to the window, rotate it "
     "by 90 degrees (Shift: the other way), invert it and step through the "
     "pages (Shift: to the first or last); Page Up, Page Down, the arrows, "
     "Home and End step too. A picture that cannot be read shows \"Error! "
     "Cannot display graphic file!\". Without a record shown nothing "
     "happens."},
    {"ViewLoad", "ViewLoad([file])",
     "Same as HitListLoad: loads a hit list file."},
    {"ViewMerge", "ViewMerge()",
     "Same as HitListMerge: combines the hit list with the most recently "
     "stacked one."},
    {"ViewMode", "ViewMode([source])",
     "Switches the active database between the result view and the source "
     "view, which shows the record as it is stored, with the commands of its "
     "buttons and the expressions of its calculated fields. With an argument, "
     "a non-zero number selects the source view and 0 the result view. Needs a "
     "database that may be changed."},
    {"ViewModifyButton", "ViewModifyButton([slot])",
     "Same as ModifyButton: changes a button of the button bar."},
    {"ViewNext", "ViewNext([last])",
     "Same as Next: shows the next record of the hit list."},
    {"ViewOptions", "ViewOptions()",
     "Opens the View Options dialog: the bars, scroll bars and menu shown, "
     "draft display, showing line ends and invisible characters, justified "
     "numbers, hiding empty fields, centred dialogs, the units, the colours of "
     "hit terms, the name format, the commands of the right and middle mouse "
     "buttons, and the source view and field bar width of the active "
     "database."},
    {"ViewOverview", "ViewOverview([field])",
     "Same as Overview: opens the Overview Hit List dialog."},
    {"ViewPrev", "ViewPrev([first])",
     "Same as Prev: shows the previous record of the hit list."},
    {"ViewPrevious", "ViewPrevious([first])",
     "Same as Prev: shows the previous record of the hit list."},
    {"ViewSave", "ViewSave([file])",
     "Same as HitListSave: saves the hit list to a file."},
    {"ViewSort", "ViewSort([field], [flags], [first words])",
     "Same as Sort: puts the hit list in the order of a field."},
    {"ViewStack", "ViewStack()",
     "Same as HitListPush: puts a copy of the hit list on the hit list stack."},
    {"Widen", "Widen([query])",
     "Adds the records that query finds to the hit list (see Find for what a "
     "query may say). Several arguments are joined into one query with nothing "
     "between them. Without an argument the search dialog asks for the query; "
     "with Shift held, every open database is searched. Nothing happens when "
     "the hit list is empty."},
    {"WidenAll", "WidenAll([query])",
     "As Widen, in every open database, one after the other, ending with the "
     "active one."},
    {"WidenRecno", "WidenRecno([numbers])",
     "Adds the records with the given record numbers to the hit list. The "
     "numbers are read from all the arguments, separated by spaces or commas, "
     "up to the first word that is not a number; they count a database's "
     "records from 0 (the number shown for a record, less 1 and less the "
     "database's record number base). Negative numbers and numbers of records "
     "that do not exist are skipped. Without an argument a box asks for the "
     "numbers."},
    {"WindowCascade", "WindowCascade()",
     "Arranges the database windows in a cascade."},
    {"WindowCloseAll", "WindowCloseAll()",
     "Closes every database window, as FileClose closes one."},
    {"WindowTile", "WindowTile([horizontal])",
     "Tiles the database windows side by side; with a non-zero argument, or "
     "with Shift held and no argument, one above the other."},
    {"WindowTileHorz", "WindowTileHorz()",
     "Tiles the database windows one above the other."},
    {"WindowTileVert", "WindowTileVert()",
     "Tiles the database windows side by side."},
    {"WordCount", "WordCount([whole_record])",
     "Shows how many characters, words (runs of characters between white "
     "space) and lines the current field holds; with a non-zero argument, or "
     "with Shift held and no argument, the sums over every field of the "
     "record and the number of fields."},
    {"WordLeft", "WordLeft([count], [select])",
     "Moves the caret to the start of the previous word, count times (1 when "
     "absent), as Ctrl+Left does. With select non-zero, or Shift held when "
     "select is absent, the selection is extended."},
    {"WordRight", "WordRight([count], [select])",
     "Moves the caret to the start of the next word, count times (1 when "
     "absent), as Ctrl+Right does. With select non-zero, or Shift held when "
     "select is absent, the selection is extended."},
};

// Ordering used by the binary search in FindCommandHelp. The parameters differ in type because
// std::lower_bound passes a table row first and the name sought second; swapping them would not
// compile. It has to ignore case in the same way as the table's sort order and the equality test
// that follows the search, or a name that is in the table could be missed.
bool NameLess(const CommandHelp& row, std::string_view name) {
  // The test is strictly below zero, so a row equal to the name does not count as less and the
  // search stops on it. With "drop" sought, DeleteMenu compares below and is passed over, while
  // Drop compares equal and is the row the search lands on. With "<= 0" the search would go one
  // row too far, to EditChangeCase, and an exact match would be reported as not found.
  return shell::CompareNoCase(row.name, name) < 0;
}

}  // namespace

// The span is a view of the static table, made from the array with its length, so it stays valid
// for the whole run and follows the table when rows are added or removed. Callers get the rows in
// name order with case ignored, which lets them list the commands alphabetically without sorting.
// The rows are const and cannot be changed through it.
std::span<const CommandHelp> CommandHelpRows() { return kCommandHelp; }

// Finds the help row of a command by its whole name, case ignored, or returns null when there is
// none. The search gives the first row that does not sort before the name, and a separate equality
// test then decides whether that row is the one asked for. Abbreviations do not match: "cdd" lands
// on CdDatabase, which is not equal to it, so the result is null. An alias such as Backtrack has a
// row of its own and is not led on to HitListPop. The name is only read during the call, so it
// need not outlive it.
const CommandHelp* FindCommandHelp(std::string_view name) {
  // Needs the table sorted by the same rule as NameLess, and nothing here checks that. The search
  // halves the range at each step and gives a position even when the name is absent: the place
  // where it would be inserted. For "FileExit" that place is the row FileExit$, for an empty name
  // it is the first row, Autodial, and for a name after WordRight it is the end of the table. If
  // two rows had the same name, the first of them would be found and the second never would.
  auto it = std::lower_bound(std::begin(kCommandHelp), std::end(kCommandHelp),
                             name, NameLess);
  // The end test has to come first, because the end position is one past the last row and reading
  // its name would be out of bounds; "Zoom", which sorts after WordRight, gets there. The equality
  // test then turns away a neighbour that is merely next in order, such as FileExit$ when
  // "FileExit" is sought. Without it an unknown name would be answered with the help of some other
  // command.
  if (it == std::end(kCommandHelp) || !shell::EqualsNoCase(it->name, name)) {
    // Null is the ordinary answer for a name without a row, the empty name included, so callers
    // must test for it before they use the result. It says only that the table has no text under
    // that name; the lookup does not ask whether such a command exists.
    return nullptr;
  }
  // Gives the address of the row inside the static table, not of a copy, so the caller may keep
  // the pointer for the whole run and must not delete it. Two lookups of one name in different
  // case, such as "find" and "FIND", return the same address.
  return &*it;
}

}  // namespace lexora::commands
