# Installs the Debian packages that building, running and testing need, when any is missing.
# Sourced by the run and test scripts.

ZORVELLA_PACKAGES=(
  cmake g++ ninja-build pkg-config
  libboost-dev libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev clang
  xvfb xdotool python3 imagemagick
  python3-pil desktop-file-utils appstream dpkg-dev fakeroot lintian help2man
)

# zorvella_install_deps [PACKAGE...]: the packages named, or by default ZORVELLA_PACKAGES.
zorvella_install_deps() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${ZORVELLA_PACKAGES[@]}")
  local missing=()
  local pkg
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  zorvella_apt $sudo apt-get update -qq
  zorvella_apt $sudo env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# zorvella_apt COMMAND...: runs an apt-get command, waiting up to five minutes while another
# apt-get holds its lock (apt-get update gives up at once on a held lock, whatever the options).
# Any other failure ends it at once.
zorvella_apt() {
  local errors try
  errors=$(mktemp)
  for try in $(seq 60); do
    if "$@" -o DPkg::Lock::Timeout=5 2>"$errors"; then
      rm -f "$errors"
      return 0
    fi
    cat "$errors" >&2
    grep -q "Could not get lock" "$errors" || break
    echo "Another apt-get holds its lock; trying again in 5 s"
    sleep 5
  done
  rm -f "$errors"
  return 1
}

# What the browser build adds: Debian's Emscripten, Chromium for the page's tests, fontTools
# (with brotli, for woff2) and Pillow for the font and the icons, and node's playwright-core.
ZORVELLA_WEB_PACKAGES=(emscripten chromium python3-fonttools python3-brotli python3-pil nodejs)

zorvella_install_web_deps() {
  zorvella_install_deps "${ZORVELLA_WEB_PACKAGES[@]}"
  # npm comes with some builds of nodejs and as its own package with Debian's.
  if ! command -v npm >/dev/null; then
    zorvella_install_deps npm
  fi
  if [ ! -d tests/web/node_modules/playwright-core ]; then
    echo "Installing playwright-core (without its browser downloads) in tests/web"
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}
