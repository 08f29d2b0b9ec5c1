#!/usr/bin/env bash
# Plays autoplayed runs back to back for several seeds at once, each on a fresh data folder, and
# prints how many runs each chapter took to clear, per seed and in all.
# usage: tools/balance.sh [RUNS [FIRST_SEED LAST_SEED]]   (default 50 runs, seeds 1 to 20)
set -euo pipefail
runs=${1:-50}
first=${2:-1}
last=${3:-20}
game=${KORVO_GAME:-build/korvo-game}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for seed in $(seq "$first" "$last"); do
  (
    data=$(mktemp -d)
    "$game" --headless --autoplay --runs "$runs" --seed "$seed" --data-dir "$data" 2>/dev/null |
      grep --line-buffered '^run ' | sed "s/^/$seed /" >>"$results"
    rm -rf "$data"
  ) &
done
wait
python3 - "$results" <<'PY'
import collections, re, sys
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    seed, rest = line.split(' ', 1)
    m = re.match(r'run (\d+): (win|lose) chapter=(\d+) room=(\d+)', rest)
    runs[int(seed)].append((int(m[1]), m[2], int(m[3]), int(m[4])))
cleared = collections.defaultdict(list)
first_rooms = []
for seed, played in sorted(runs.items()):
    played.sort()
    first_rooms.append(31 if played[0][1] == 'win' else played[0][3])
    done, since, line = set(), 0, []
    for n, result, chapter, room in played:
        if result == 'win' and chapter not in done:
            done.add(chapter)
            cleared[chapter].append(n - since)
            line.append('chapter %d in %d' % (chapter, n - since))
            since = n
    print('seed %2d: first run ended in room %2d; %s' % (seed, first_rooms[-1], ', '.join(line) or 'no chapter cleared'))
print('first run: ended in rooms', sorted(first_rooms), '(31: cleared)')
for chapter in sorted(cleared):
    took = sorted(cleared[chapter])
    print('chapter %d: cleared by %d of %d seeds; runs %s; median %d' % (chapter, len(took), len(runs), took, took[len(took) // 2]))
PY
