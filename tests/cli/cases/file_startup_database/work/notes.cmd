MessageBox(command file ran, t, 0)
