# One record more than a database holds.
for _ in $(seq 16301); do echo w; done > many.csv
