# a comment
; another

MessageBox("one",
  "t", 0)
MessageBox(two, t, 0)
