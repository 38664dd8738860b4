MessageBox("café – “quoted” ☃", "x", 0)
