#!/usr/bin/env bash
# Runs two builds of fluvane-cli over one set of cases and says whether every
# output file, standard output, standard error and exit status is byte-identical.
# Usage: scripts/compare-cli.sh OLD_CLI NEW_CLI
# For refactoring: a change that should not change behaviour must print "identical".
set -uo pipefail
old=$(realpath "$1"); new=$(realpath "$2")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cat > "$work/case.txt" <<'CASE'
Ain = 3.0
gamma = 0.1
Pein = 6.14
Lin = 3.0
Lend = 2.5
W = 66.0
H = 0.0254
lambda = 16.0
alpha = 1.3
eta0 = 10.0
gamma0 = 1.0
n = 0.5
rho = 1.2
Qin = 33.0
CASE
sed 's/^n = 0.5/n = 0.3/' "$work/case.txt" > "$work/thin.txt"
sed 's/^Qin = 33.0/Qin = 0/' "$work/case.txt" > "$work/noflow.txt"
sed 's/^H = 0.0254/H = 0,0254/' "$work/case.txt" > "$work/comma.txt"
cases=(
  "run-default|"
  "run-file|case.txt -o r.txt --csv s.csv --json s.json"
  "run-thin|thin.txt -o r.txt --json -"
  "run-noflow|noflow.txt -o r.txt --json j.json"
  "run-not-a-number|comma.txt -o r.txt"
  "run-missing|missing.txt"
  "sweep-1d|sweep case.txt --vary gamma=0.05:0.6:12 -o s.csv"
  "sweep-2d|sweep case.txt --vary gamma=0.3,0.4,0.5 --vary Lend=2.3:2.7:5 -j 2 --json s.json -o s.csv"
  "sweep-errors|sweep case.txt --vary n=0:2:5 --vary Qin=0,33"
  "design|design case.txt -o design.txt"
  "design-thin|design thin.txt -o design.txt --json d.json"
  "optimise|optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2:3 -o best.txt"
  "optimise-cap|optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2:3 --max-pressure 0.15 -o best.txt --json o.json"
  "bad-option|sweep case.txt --vary nothing=1:2:3"
)
differ=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}; args=${entry#*|}
  for side in old new; do
    dir="$work/$side/$name"; mkdir -p "$dir"; cp "$work"/*.txt "$dir"/
    binary=$old; [ "$side" = new ] && binary=$new
    (cd "$dir" && eval "\"$binary\" $args" > stdout 2> stderr < /dev/null; echo $? > status)
    sed -i "s|$binary|fluvane-cli|g" "$dir/stdout" "$dir/stderr"
  done
  if diff -r "$work/old/$name" "$work/new/$name" > "$work/$name.diff"; then
    echo "same     $name"
  else
    echo "DIFFERS  $name"; head -20 "$work/$name.diff"; differ=1
  fi
done
[ $differ -eq 0 ] && echo identical
exit $differ
