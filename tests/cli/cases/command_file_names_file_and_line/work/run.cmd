; a new database, then a record of a type it lacks
FileNew(notes)

RecordCreate(Default) RecordCreate(Nosuch)
FileCommand(missing.cmd)
