#!/usr/bin/env bash
# Runs a whole test program once in shuffled order. The seed comes from the checked-out commit, so
# it changes from commit to commit and is the same on every run of one; TAVREL_SHUFFLE_SEED sets it.
#   shuffle.sh SOURCE_DIR TEST_PROGRAM
set -euo pipefail
quelle=$1
programm=$2
seed=${TAVREL_SHUFFLE_SEED:-}
if [ -z "$seed" ]; then
    kopf=$(git -C "$quelle" rev-parse HEAD 2>/dev/null || true)
    if [ -n "$kopf" ]; then
        seed=$((16#${kopf:0:5} % 99999 + 1))
    else
        seed=4711
    fi
fi
echo "shuffled with seed $seed (repeat: TAVREL_SHUFFLE_SEED=$seed, or --gtest_shuffle --gtest_random_seed=$seed)"
exec "$programm" --gtest_shuffle --gtest_random_seed="$seed"
