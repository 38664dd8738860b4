; without a database every record command does nothing and asks nothing
RecordCreate(Book)
Insert("text")
FieldSplit
FieldJoin
FieldDelete(Title)
RecordName(Some_Name)
Neologize
RecordChangeType(Book)
RecordConform
RecordDelete
ViewDelete
Save
RecordSaveAsTemplate(out.tem)
MessageBox("done", "t", 0)
