#!/usr/bin/python3
"""The table as a screen reader sees it: the real program under its own X server and its own
accessibility bus, read from outside the process through AT-SPI and played with keys only.

usage: atspi_e2e.py BIN_DIR

Starts a private session bus, the accessibility bus (at-spi-bus-launcher), an Xvfb server and
tabrillo from BIN_DIR; sets up a solitaire game through tabctl; then, with key presses only
(xdotool), plays a card from the hand onto the field, taps it and points it at another. It checks from outside that the
field card has the card's name and shows its tapped state, that an arrow drawn with the keys
and the card's attachment, mark and note are in the cards' descriptions, and that the new log
lines and the life change were announced. Exits 77 (skipped) when a tool it needs is not installed.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE = 20.0  # seconds for any one wait


def need(path_or_name):
    found = shutil.which(path_or_name) or (os.path.exists(path_or_name) and path_or_name)
    if not found:
        print("skipped: %s is not installed" % path_or_name)
        sys.exit(SKIP)
    return found


def wait_for(what, probe, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class Processes:
    """Every process started here, ended in reverse order whatever happens."""

    def __init__(self):
        self.procs = []

    def start(self, args, **kw):
        proc = subprocess.Popen(args, start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    need("Xvfb")
    need("xdotool")
    need("dbus-daemon")
    need("/usr/libexec/at-spi-bus-launcher")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
    except (ImportError, ValueError):
        print("skipped: python3-gi with the Atspi typelib is not installed")
        sys.exit(SKIP)

    work = tempfile.mkdtemp(prefix="tabrillo-atspi-")
    procs = Processes()
    try:
        env = dict(os.environ)
        for var in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(var, None)
        env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        env["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)

        # A session bus of our own; its address comes back on a pipe.
        bus = procs.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

        # An X server on a free display: it writes the number it took.
        read_fd, write_fd = os.pipe()
        procs.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write_fd,), env=env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            env["DISPLAY"] = ":" + f.readline().strip()

        # The accessibility bus: the session bus starts its launcher on the first request, and
        # the program and this script both find it through the session bus.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True).stdout)
        os.environ.update({k: env[k] for k in
                           ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR")})

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program_log = open(os.path.join(work, "program.log"), "w")
        program = procs.start([os.path.join(bin_dir, "tabrillo")], env=program_env,
                              stdout=program_log, stderr=program_log)
        tabctl = [os.path.join(bin_dir, "tabctl"), "--pid", str(program.pid)]

        def ctl(*args):
            return subprocess.run(tabctl + list(args), env=env, capture_output=True, text=True,
                                  timeout=DEADLINE)

        wait_for("the program on the bus", lambda: ctl("state").returncode == 0)

        Atspi.init()
        events = []

        def on_event(event):
            try:
                events.append((event.type, event.source.get_role_name(),
                               event.source.get_name() or "", event.any_data))
            except GLib.Error:
                pass

        listener = Atspi.EventListener.new(on_event)
        listener.register("object:property-change:accessible-name")
        listener.register("object:state-changed:showing")
        focus_events = []

        def on_focus(event):
            try:
                if event.detail1 == 1:
                    focus_events.append((event.source.get_role_name(), event.source.get_name() or ""))
            except GLib.Error:
                pass

        focus_listener = Atspi.EventListener.new(on_focus)
        focus_listener.register("object:state-changed:focused")

        def pump():
            ctx = GLib.MainContext.default()
            while ctx.pending():
                ctx.iteration(False)

        def find_app():
            pump()
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == program.pid:
                    return app
            return None

        app = wait_for("tabrillo on the accessibility bus", find_app)

        def find(root, pred, depth=0):
            if root is None or depth > 40:
                return None
            if pred(root):
                return root
            for i in range(root.get_child_count()):
                hit = find(root.get_child_at_index(i), pred, depth + 1)
                if hit is not None:
                    return hit
            return None

        def field():
            pump()
            return find(app, lambda a: a.get_role() == Atspi.Role.LIST and
                        a.get_name() == "Playing field")

        assert wait_for("the playing field", field).get_child_count() == 0
        # Nothing of the hidden update button reaches assistive tools.
        assert find(app, lambda a: a.get_name() == "cmdUpdateCardList") is None

        deck = os.path.join(bin_dir, "Emberfall.dec")
        run = ctl("solitaire", "Ann", deck)
        assert run.returncode == 0, run.stderr
        wait_for("the opening hand", lambda: ctl("state").stdout.find("TurnNumber: 1") >= 0)
        table = ctl("table").stdout
        hand = table.split("player 1 hand (2):")[1].split("player 1 deck")[0]
        first = hand.strip().splitlines()[1].strip()  # "  <cid> <name>" after the count line
        cid, name = first.split(" ", 1)

        # Keys only from here: the window takes the keyboard, Tab walks to the hand list.
        xdo_env = dict(env)
        win = wait_for("the window", lambda: subprocess.run(
            ["xdotool", "search", "--pid", str(program.pid), "--onlyvisible", "--name", "Tabrillo"],
            env=xdo_env, capture_output=True, text=True).stdout.split())
        # No window manager runs here: the window gets the keyboard focus directly.
        subprocess.run(["xdotool", "windowfocus", "--sync", win[0]], env=xdo_env)

        def key(*names):
            subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40"] + list(names),
                           env=xdo_env, check=True)
            time.sleep(0.15)
            pump()

        def focused():
            pump()
            return find(app, lambda a: a.get_state_set().contains(Atspi.StateType.FOCUSED) and
                        a.get_role() in (Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.LIST_BOX,
                                         Atspi.Role.TREE))

        for _ in range(8):
            f = focused()
            if f is not None and f.get_name() == "Your hand":
                break
            key("Tab")
        hand_list = focused()
        assert hand_list is not None and hand_list.get_name() == "Your hand", \
            "Tab did not reach the hand list"
        item = hand_list.get_child_at_index(0)
        assert item.get_name().startswith(name), (item.get_name(), name)
        events.clear()
        key("Home", "Return")  # play the first card of the hand

        try:
            played = wait_for("the card on the field", lambda: field().get_child_count() == 1)
        except AssertionError:
            print(open(os.path.join(work, "program.log")).read()[-3000:])
            raise
        card = field().get_child_at_index(0)
        assert played and card.get_name() == name, (card.get_name(), name)
        assert not card.get_state_set().contains(Atspi.StateType.CHECKED)
        assert "at " in card.get_description(), card.get_description()

        # The new log line was announced.
        wait_for("the announcement of the play", lambda: pump() or any(
            e[1] == "notification" and "plays " + name in e[2] for e in events))

        # To the field with Shift+Tab, and tap the card with the space bar.
        for _ in range(8):
            pump()
            if card.get_state_set().contains(Atspi.StateType.FOCUSED):
                break
            key("shift+Tab")
        assert card.get_state_set().contains(Atspi.StateType.FOCUSED), "the field card has no focus"
        key("space")
        wait_for("the tapped state", lambda: pump() or
                 field().get_child_at_index(0).get_state_set().contains(Atspi.StateType.CHECKED))

        # A second card on the field, and an arrow to it chosen from the focused card with the
        # keys only: P, an arrow key, Enter. The arrow is heard, and both cards tell of it.
        table = ctl("table").stdout
        hand = table.split("player 1 hand (")[1].split("player 1 deck")[0]
        # One of another name: cards are found on the field by their names.
        cid2, name2 = next(pair for pair in (line.strip().split(" ", 1)
                                             for line in hand.strip().splitlines()[1:])
                           if pair[1] != name)
        assert ctl("exec", "movecard %s 0 240 20" % cid2).returncode == 0
        wait_for("the second card on the field", lambda: field().get_child_count() == 2)

        def card_named(card_name):
            f = field()
            for i in range(f.get_child_count()):
                child = f.get_child_at_index(i)
                if child.get_name() == card_name:
                    return child
            return None

        events.clear()
        key("p", "Right", "Return")
        wait_for("the announcement of the arrow", lambda: pump() or any(
            e[1] == "notification" and "Ann points %s at %s" % (name, name2) in e[2]
            for e in events))
        wait_for("the arrow in the description", lambda: pump() or "Ann points it at " + name2 in
                 card_named(name).get_description())
        wait_for("the arrow in the target's description", lambda: pump() or
                 "Ann points %s at it" % name in card_named(name2).get_description())

        # Attached, marked and noted (through the bus): each read in the descriptions.
        for line in ("attach %s %s" % (cid2, cid), "nountap %s 1" % cid,
                     'setnote %s "+2/+2 until end of turn"' % cid):
            run = ctl("exec", line)
            assert run.returncode == 0, run.stderr
        wait_for("the marks in the description", lambda: pump() or all(
            part in card_named(name).get_description() for part in
            ("doesn't untap", "carries " + name2, "note: +2/+2 until end of turn")))
        wait_for("the attachment in the carried card's description", lambda: pump() or
                 "attached to " + name in card_named(name2).get_description())

        # Escape from the card's popup: the card that has the focus is heard again, not only
        # the field.
        events.clear()
        key("Menu")
        wait_for("the card's popup", lambda: pump() or any(
            e[0] == "object:state-changed:showing" and e[1] == "popup menu" for e in events))
        focus_events.clear()
        key("Escape")
        wait_for("the card focused again", lambda: pump() or
                 (focus_events and focus_events[-1] == ("list item", name)))

        # The counter dialog's name box is heard by its label.
        key("Menu", "o", "a")
        box = wait_for("the counter dialog's name box", lambda: pump() or find(
            app, lambda a: a.get_role() == Atspi.Role.COMBO_BOX and
            a.get_state_set().contains(Atspi.StateType.SHOWING) and
            any(a.get_child_at_index(i).get_role() == Atspi.Role.TEXT
                for i in range(a.get_child_count()))))
        assert box.get_name() == "Counter", box.get_name()
        key("Escape")
        wait_for("the dialog closed", lambda: pump() or not box.get_state_set().contains(
            Atspi.StateType.SHOWING))
        # No window manager gives the keyboard back to the table window: this script does.
        subprocess.run(["xdotool", "windowfocus", "--sync", win[0]], env=xdo_env)

        # Back into the hand list: the line with the focus is heard, not only the list.
        def tab_to_hand():
            for _ in range(8):
                f = focused()
                if f is not None and f.get_name() == "Your hand":
                    return f
                key("Tab")
            raise AssertionError("Tab did not reach the hand list")

        hand_list = tab_to_hand()
        line = hand_list.get_child_at_index(0).get_name()
        key("Tab")
        focus_events.clear()
        tab_to_hand()
        wait_for("the hand's line heard", lambda: pump() or any(
            e == ("list item", line) for e in focus_events))

        # An item that opens a window answers an assistive tool at once: the deck editor opens
        # without the call waiting for it to close.
        def menu_item(caption):
            return find(app, lambda a: a.get_role() == Atspi.Role.MENU_ITEM and
                        (a.get_name() or "").replace("&", "") == caption)
        editor_item = wait_for("the Deck Editor item", lambda: pump() or menu_item("Deck Editor..."))
        started = time.monotonic()
        editor_item.get_action_iface().do_action(0)
        answered = time.monotonic() - started
        assert answered < 5, "the call waited %.1f s for the editor" % answered
        editor = wait_for("the deck editor", lambda: pump() or find(
            app, lambda a: a.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FRAME) and
            "Deck Editor" in (a.get_name() or "") and
            a.get_state_set().contains(Atspi.StateType.SHOWING)))
        leave = wait_for("the editor's Exit item", lambda: pump() or find(
            editor, lambda a: a.get_role() == Atspi.Role.MENU_ITEM and
            (a.get_name() or "").replace("&", "") == "Exit"))
        leave.get_action_iface().do_action(0)
        wait_for("the deck editor closed", lambda: pump() or not editor.get_state_set().contains(
            Atspi.StateType.SHOWING))
        subprocess.run(["xdotool", "windowfocus", "--sync", win[0]], env=xdo_env)

        # A life change is announced too.
        events.clear()
        assert ctl("exec", "setlife 1 17").returncode == 0
        wait_for("the announcement of the life change", lambda: pump() or any(
            e[1] == "notification" and "17 life" in e[2] for e in events))
        print("field card %r read from outside, tapped and pointed at %r with the keyboard; its "
              "arrow, attachment, mark and note read; focus, names, the deck editor and "
              "announcements heard" % (name, name2))
        return 0
    finally:
        procs.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
