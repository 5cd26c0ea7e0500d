#!/usr/bin/python3
"""Checks the Debian package as a user's machine would meet it, without touching the machine:

    packaging/check_package.py DEB BUILD_BINARY

lintian without errors; its dependencies resolvable here (apt-get's simulation); installed
with dpkg into a scratch root, its menu entry and metadata valid and its icons in place; the
installed binary run headless with a screenshot; progress shared with BUILD_BINARY (a build
folder's binary) through the one data folder under XDG; and its removal leaving nothing
behind. Prints the package's size and installed size. Exits non-zero at the first fault."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def fail(message):
    sys.exit("check_package: " + message)


def run(*command, env=None, stdin=None):
    result = subprocess.run(command, env=env, input=stdin, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{' '.join(command)} exited with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def field(deb, name):
    return run("dpkg-deb", "--field", deb, name).strip()


def check_lintian(deb):
    # --fail-on error: warnings and notes are printed, errors fail.
    print(run("lintian", "--fail-on", "error", "--allow-root", deb), end="")


def install(deb, root):
    admin = root / "var/lib/dpkg"
    (admin / "updates").mkdir(parents=True)
    (admin / "info").mkdir()
    (admin / "status").touch()
    # The scratch root has no other package: the libraries come from the machine. Without root,
    # fakeroot lets dpkg give the files to root.
    dpkg = ["fakeroot"] if os.geteuid() != 0 else []
    dpkg += ["dpkg", f"--root={root}", f"--log={root}/dpkg.log", "--force-not-root"]
    run(*dpkg, "--force-depends", "--install", deb)
    return dpkg


def check_files(root, app_id):
    share = root / "usr/share"
    expected = [root / "usr/bin/zorvella", share / f"applications/{app_id}.desktop",
                share / f"metainfo/{app_id}.metainfo.xml", share / "doc/zorvella/copyright",
                share / "doc/zorvella/changelog.Debian.gz", share / "man/man1/zorvella.1.gz"]
    expected += [share / f"icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in ICON_SIZES]
    missing = [str(path.relative_to(root)) for path in expected if not path.is_file()]
    if missing:
        fail("not installed: " + ", ".join(missing))
    run("desktop-file-validate", str(share / f"applications/{app_id}.desktop"))
    run("appstreamcli", "validate", "--no-net", str(share / f"metainfo/{app_id}.metainfo.xml"))


def app_id_of(deb):
    listing = run("dpkg-deb", "--contents", deb)
    for line in listing.splitlines():
        name = line.split()[-1]
        if name.startswith("./usr/share/applications/") and name.endswith(".desktop"):
            return pathlib.PurePath(name).stem
    fail("the package has no menu entry")


def user_environment(home):
    """A user whose data folder is the default one: $HOME/.local/share/zorvella."""
    env = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
    env["HOME"] = str(home)
    return env


def practice_is_open(binary, env):
    """Whether lesson 1's practice can be started: it opens when its explanation is read."""
    answers = run(binary, "--headless", "--automate", "--lang", "en", env=env,
                  stdin="tap 1\nwait 0.5\nscreen\n")
    for line in answers.splitlines():
        answer = json.loads(line)
        for text in answer.get("texts", []):
            if text["text"] == "Practice":
                return text["pressable"]
    fail(f"{binary}: lesson 1's menu shows no Practice button:\n{answers}")


def read_explanation(binary, env):
    commands = ["tap 1", "wait 0.5", "tap Start Lesson", "wait 0.5"]
    # More "Next" than lesson 1 has pages; the ones past the last page fail harmlessly.
    commands += ["tap Next", "wait 0.4"] * 40 + ["tap Finish", "wait 0.5"]
    run(binary, "--headless", "--automate", "--lang", "en", env=env,
        stdin="\n".join(commands) + "\n")


def check_running(root, build_binary, scratch):
    installed = str(root / "usr/bin/zorvella")
    home = scratch / "home"
    home.mkdir()
    env = user_environment(home)
    shot = scratch / "shot.png"
    run(installed, "--headless", "--frames", "2", "--screenshot", str(shot), env=env)
    if not shot.is_file() or shot.read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
        fail("the installed binary saved no screenshot")
    data = home / ".local/share/zorvella"
    if not (data / "LessonList.xml").is_file():
        fail(f"the installed binary wrote no save files into {data}")
    if practice_is_open(installed, env):
        fail("a new data folder has lesson 1's practice open")
    read_explanation(build_binary, env)
    if not practice_is_open(installed, env):
        fail("the installed binary does not see the progress the build folder's binary saved")


def check_removal(dpkg, root):
    run(*dpkg, "--purge", "zorvella")
    left = [str(path.relative_to(root)) for path in sorted(root.rglob("*"))
            if not path.relative_to(root).as_posix().startswith("var") and path.name != "dpkg.log"]
    if left:
        fail("left behind after removal: " + ", ".join(left))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    deb, build_binary = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    check_lintian(deb)
    run("apt-get", "install", "--simulate", "--quiet", deb)
    app_id = app_id_of(deb)
    with tempfile.TemporaryDirectory(prefix="zorvella-package-") as folder:
        scratch = pathlib.Path(folder)
        root = scratch / "root"
        dpkg = install(deb, root)
        check_files(root, app_id)
        check_running(root, build_binary, scratch)
        check_removal(dpkg, root)
    print(f"{os.path.basename(deb)}: {os.path.getsize(deb)} bytes, "
          f"installed {field(deb, 'Installed-Size')} KiB; installs, runs, shares progress "
          "with the build folder and is removed without leftovers")


if __name__ == "__main__":
    main()
