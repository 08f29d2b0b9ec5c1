#!/usr/bin/env bash
# Fails on an include that runs up a layer: every library sees the whole source root, so the compiler would not.
# Usage: tools/check-layering.sh [SOURCE_ROOT]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0

# rule FOLDER SKIP FORBIDDEN WHY: no file under FOLDER (except paths matching SKIP) may include a path matching FORBIDDEN.
rule() {
  local folder=$1 skip=$2 forbidden=$3 why=$4 hits
  [[ -d "$folder" ]] || return 0
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($forbidden)" "$folder" |
    grep -vE "^($skip)" || true)
  if [[ -n "$hits" ]]; then
    echo "$hits" | sed "s|\$|    <- $why|"
    status=1
  fi
}

none='^$'
rule engine "$none" 'Korvo/|game/' "the engine knows neither the framework nor the game"
rule engine/math "$none" 'engine/[^m]|engine/[A-Z]' "engine math stands on nothing else of the engine"
rule Korvo "$none" 'game/' "the framework does not know the game"
rule Korvo 'Korvo/(DB|Template)/' 'Korvo/(DB|Template)/' "the framework core stands below the tables and the template features"
rule Korvo/DB "$none" 'Korvo/Template/' "the tables stand below the template features"
rule Korvo/DB 'Korvo/DB/Tools/' 'Korvo/DB/Tools/' "the table model does not need the authoring tools"
rule Korvo/Template "$none" 'Korvo/DB/Tools/' "the template features do not need the authoring tools"
rule game "$none" 'Korvo/Template/|Korvo/DB/Tools/' "the game reaches neither the template features nor the authoring tools"
rule game/combat "$none" 'game/flow/' "combat stands below the run flow"
rule game/combat/common "$none" 'game/combat/(units|skills|buffs|items|scene)/' "combat's common types stand below the rest of combat"

[[ $status -eq 0 ]] && echo "layering: no include runs up a layer"
exit $status
