# Installs the Debian packages that building, running and testing need, when any is missing.
# Sourced by the run and test scripts.

ZORVELLA_PACKAGES=(
  cmake g++ ninja-build pkg-config
  libboost-dev libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev clang
  xvfb xdotool python3 imagemagick
)

zorvella_install_deps() {
  local missing=()
  local pkg
  for pkg in "${ZORVELLA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
