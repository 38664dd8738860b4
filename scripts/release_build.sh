# Shared by scripts/run and scripts/cli: builds the release build of the
# programs (installing what is missing first), quietly unless it fails.
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
lexora_ensure_packages

build="$root/build/release"

# Builds the targets given into $build; prints the build's output and
# fails when it fails.
lexora_release_build() {
  local log
  log="$(mktemp)"
  [ -x "$build/bin/lexora-cli" ] ||
    echo "Building Lexora in $build (the first run takes a few minutes)..." >&2
  if ! { [ -f "$build/build.ninja" ] ||
         cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
               -DLEXORA_TESTS=OFF -DLEXORA_BENCH=OFF; } >"$log" 2>&1 ||
     ! cmake --build "$build" --target "$@" -j "$(lexora_jobs)" \
         >>"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
