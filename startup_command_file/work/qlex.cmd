MessageBox(started, t, 0)
