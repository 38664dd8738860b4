# Shared by scripts/run, scripts/cli and scripts/test: makes sure the packages the build
# needs are installed. Installs them with apt-get when running as root;
# otherwise prints the apt-get line to run and stops.

LEXORA_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
                 libedit-dev qt6-base-dev libqt6svg6 tzdata xvfb xauth
                 imagemagick
                 # the picture decoders are judged against netpbm's readers
                 # and writers as well as ImageMagick's
                 netpbm
                 # printing to PDF without windows, and the checks of its pages
                 libcairo2-dev poppler-utils
                 # the bibliography round trips: bib2xml and real .bib files
                 bibutils texlive-base
                 # conversations with other programs on the session bus,
                 # and the bus and client its tests run
                 libsystemd-dev dbus dbus-daemon libglib2.0-bin
                 # sounds and clips of the desktop's media control strings:
                 # Qt Multimedia and the GStreamer elements it plays through
                 qt6-multimedia-dev gstreamer1.0-plugins-base
                 gstreamer1.0-plugins-good)

lexora_missing_packages() {
  local missing=()
  for pkg in "${LEXORA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

lexora_ensure_packages() {
  local missing
  missing=$(lexora_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq </dev/null
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing </dev/null
  else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
    exit 1
  fi
}

lexora_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
