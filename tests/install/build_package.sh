#!/usr/bin/env bash
# Builds the package build and makes its Debian package, at the lowest
# priority, so that beside the end-to-end tests it only takes the time they
# leave idle while they wait on their desktops.
#   build_package.sh BUILD_DIR JOBS
set -euo pipefail
build=$1 jobs=$2
nice -n 19 cmake --build "$build" --parallel "$jobs" >/dev/null
cd "$build"
nice -n 19 cpack -G DEB >/dev/null
