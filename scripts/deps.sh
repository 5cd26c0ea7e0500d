# Installs the Debian packages that building, running and testing need, when any is missing.
# Sourced by the run and test scripts.

ZORVELLA_PACKAGES=(
  cmake g++ ninja-build pkg-config
  libboost-dev libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev clang
  xvfb xdotool python3 imagemagick
  python3-pil desktop-file-utils appstream dpkg-dev fakeroot lintian help2man
  libespeak-ng-dev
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
  zorvella_apt update -qq
  zorvella_apt install -y -qq --no-install-recommends "${missing[@]}"
}

# How long an apt-get waits, in seconds, while another package manager holds its lock (a boot's
# automatic upgrade, another terminal's install).
ZORVELLA_APT_LOCK_WAIT=600

# zorvella_apt ARGUMENT...: runs apt-get with these arguments (with sudo when not root), waiting
# while another process holds one of its locks. apt-get waits for the dpkg lock itself when told
# how long (DPkg::Lock::Timeout) but gives up at once on the lock of the package lists or of the
# download folder, so a failure that names a lock is tried again every 5 s until the time is up.
# Any other failure ends it at once. Messages are in English so that the lock's can be told.
zorvella_apt() {
  local sudo="" errors deadline left waiting=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  errors=$(mktemp)
  deadline=$((SECONDS + ZORVELLA_APT_LOCK_WAIT))
  for (( ; ; )); do
    left=$((deadline - SECONDS))
    if $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$((left > 0 ? left : 0))" "$@" 2>"$errors"; then
      rm -f "$errors"
      return 0
    fi
    # With a timeout, a dpkg lock still held at its end says only "Unable to acquire"; a lock
    # that cannot be opened at all says "are you root?" and waiting would not help.
    if ! grep -qE "Could not get lock|Unable to (lock|acquire)" "$errors" ||
      grep -q "are you root" "$errors" || [ $((deadline - SECONDS)) -le 5 ]; then
      cat "$errors" >&2
      break
    fi
    if [ -z "$waiting" ]; then
      cat "$errors" >&2
      echo "Another package manager holds its lock; waiting up to $ZORVELLA_APT_LOCK_WAIT s"
      waiting=1
    fi
    sleep 5
  done
  rm -f "$errors"
  return 1
}

# What the browser build adds: Debian's Emscripten, Chromium for the page's tests, fontTools
# (with brotli, for woff2) and Pillow for the font and the icons, terser for the scripts and
# zopfli for the compressed copy of the page's code, and node's playwright-core and budoux.
ZORVELLA_WEB_PACKAGES=(emscripten chromium python3-fonttools python3-brotli python3-pil node-terser zopfli
  nodejs)

zorvella_install_web_deps() {
  zorvella_install_deps "${ZORVELLA_WEB_PACKAGES[@]}"
  # npm comes with some builds of nodejs and as its own package with Debian's.
  if ! command -v npm >/dev/null; then
    zorvella_install_deps npm
  fi
  if [ ! -d tests/web/node_modules/playwright-core ] || [ ! -d tests/web/node_modules/@axe-core/playwright ]; then
    echo "Installing playwright-core (without its browser downloads) and axe-core in tests/web"
    (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
  # BudouX, whose Japanese model the web suite checks against the one built into the app.
  if [ ! -d scripts/phrases/node_modules/budoux ]; then
    echo "Installing budoux in scripts/phrases"
    (cd scripts/phrases && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
