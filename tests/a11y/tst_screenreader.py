#!/usr/bin/python3
"""The whole game played with the keyboard alone while a real screen reader reads it.

Starts the real game on the private desktop of a11y_desktop.py (Xvfb, a private session bus and
the accessibility bus) and Debian's screen reader Orca on the same buses, from fresh preferences.
Then it plays with key presses only, made by the X server's XTest extension as a keyboard makes
them (never an accessibility action): a round won and a round lost in "Dyr", a new category with
a word in the editor, the statistics and the sound switch, the rating dialog that the chooser
opens as it comes back after a round, and a pass with arrows and Enter alone, as on a d-pad,
through the home screen, a lost round and its lost screen, and a notice. After every key it checks both what
has the keyboard focus over AT-SPI (its name, role and states) and what Orca said: the
"SPEECH OUTPUT" lines that Orca's debug file gained since the key.

Usage: tst_screenreader.py GAME_EXECUTABLE

The game's store is seeded before it starts so that "Dyr" deals one known word and an own
category "Tom" has none (the chooser answers it with a notice), and the rating prompt's file so
that the second choice of a category makes its dialog due.

Needs Debian's /usr/bin/python3 with python3-gi, gir1.2-atspi-2.0 and python3-xlib, and orca,
xvfb, dbus-daemon and at-spi2-core.
"""
import os
import re
import shutil
import subprocess
import sys
import time

from a11y_desktop import Atspi, Desktop, Failure, Game, GLib, note, role_name, run
from screen_reader import ORCA, Keyboard, Orca, focused, states_of

OVERALL_LIMIT = 330   # seconds for the whole run; every wait below polls
SCREEN_LIMIT = 20     # a screen change, with its slide
KEY_LIMIT = 10        # what one key does on the same screen
REVEAL_LIMIT = 30     # the lost word's reveal (2.5 s of the game's clock) and the change
# Orca counts a key pressed again within this time as a double press (another command).
ORCA_DOUBLE_CLICK = 0.6
GAP_LIMIT = 3         # a check listed in NOT_YET: only as long as a passing one would need

# The one word "Dyr" deals, and letters that are not in it.
WORD = "KATT"
WRONG = "BCDEFGHIJL"
NEW_CATEGORY = "Fugler"
NEW_WORD = "Ugle"
# An own category without words: choosing it opens a notice.
EMPTY_CATEGORY = "Tom"
# The rating dialog's answers, in the order they stand, and its main one, which has the focus.
RATING_ANSWERS = ["Ikke nå", "Nei", "Ja"]
RATING_TITLE = "Din vurdering."
# The rating prompt's counts as the game starts: the launch makes its sixth, and the seventh
# significant event (the second choice of a category) makes the dialog due; the counting began
# a month ago, so its days are met.
RATING_STATE = {"launches": 5, "events": 5, "rated": False, "declined": False,
                "countingSince": time.strftime("%Y-%m-%dT%H:%M:%SZ",
                                               time.gmtime(time.time() - 30 * 86400))}

LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Æ", "Ø", "Å"]
CATEGORY_TITLES = ["Land", "Dyr", "Kjendiser", "Merker", "Mat", "Byer", "Kjemi", "Sportsmann",
                   "Tegneserier", "Musikere"]
EDITOR_ROWS = CATEGORY_TITLES + ["Din egen kategori"]
HOME_CONTROLS = {"Spill", "To spillere", "Statistikk", "Egne kategorier", "Innstillinger",
                 "Besøk oss"}
BUTTON = {"push button"}
ROW = {"list item", "push button"}
INPUT = {"text", "entry"}
SWITCH = {"check box", "switch", "toggle button"}

# What Orca says for a role, in the English it speaks under the C locale. A list's rows are
# told by the list ("List with 10 items") as the focus enters it, not each by its role. A push
# button is what AT-SPI calls it: "push button" in Debian 12, "button" in Debian 13.
SPOKEN_ROLE = {"push button": Atspi.role_get_name(Atspi.Role.PUSH_BUTTON), "check box": "check box",
               "toggle button": "toggle button", "switch": "switch", "text": "text",
               "entry": "text"}

# Checks that the game does not pass yet, each with the reason printed when it is skipped.
# A listed check is still made: one that passes fails the test until it is taken off the list.
NOT_YET = {}


# Whether the game tells by Qt's announcement event (Qt 6.8 and later), set from the Qt it runs on.
ANNOUNCES = False

GAPS_SEEN = set()  # the keys of NOT_YET whose check failed at least once
# Gaps that hang on timing, which a run may miss: they are not wanted to fail every run.
TIMING_GAPS = set()


def known_gap(key, check):
    """Makes a check that NOT_YET lists as missing in the game: its failure is printed and
    skipped. A listed check that never fails in the whole walk fails the test at its end, so
    that the list never hides a check that would pass."""
    if key not in NOT_YET:
        check()
        return
    try:
        check()
    except Failure as failure:
        GAPS_SEEN.add(key)
        note("skip %s: %s\n          (%s)" % (key, NOT_YET[key], str(failure).splitlines()[0]))


def check_gaps_listed():
    passing = sorted(set(NOT_YET) - GAPS_SEEN - TIMING_GAPS)
    if passing:
        raise Failure("these checks listed as missing in the game passed every time: %s; take "
                      "them off NOT_YET in %s" % (", ".join(passing), os.path.basename(__file__)))
    if NOT_YET:
        note("skipped, as the game does not do them yet: %s" % "; ".join(
            "%s (%s)" % item for item in sorted(NOT_YET.items())))


def words(text):
    return " ".join(text.split())


def heard_text(text):
    """A pattern for a text as Orca speaks it: its words, with any blanks or breaks between."""
    return re.compile(r"(?<!\w)" + r"\s+".join(re.escape(w) for w in text.split()) + r"(?!\w)")


def text_of(acc):
    """An input's contents, through its text interface."""
    try:
        return Atspi.Text.get_text(acc, 0, Atspi.Text.get_character_count(acc))
    except (GLib.Error, TypeError, NotImplementedError) as error:
        return "(no text: %s)" % error


class Other:
    """Wanted: the focus on any control but this one."""

    def __init__(self, name):
        self.name = name


class Focus:
    """What holds the keyboard focus, read once."""

    def __init__(self, acc):
        self.acc = acc
        self.name = words(acc.get_name() or "") if acc is not None else ""
        self.role = role_name(acc) if acc is not None else ""
        self.states = states_of(acc) if acc is not None else set()

    def __str__(self):
        if self.acc is None:
            return "nothing"
        return "%s %r [%s]" % (self.role, self.name, ", ".join(sorted(self.states)))


class Walk:
    def __init__(self, game, orca, keyboard):
        self.game = game
        self.orca = orca
        self.keyboard = keyboard
        self.where = "the home screen"

    def focus(self):
        return Focus(focused(self.game.root()))

    def press(self, key, what, name=None, roles=None, states=(), unstates=(), hear=(),
              hear_focus=True, reads=None, shows=(), limit=KEY_LIMIT, leaves_screen=False):
        """Presses a key and waits until the focus is as wanted and Orca has said everything
        wanted since the key. name may be a text, a set of texts or a callable on the name;
        hear holds texts (their words in order) or patterns. With hear_focus, the focused
        control's name (and for controls, its role) must be among what was said."""
        self.game.check_running()
        mark, lines = self.orca.mark(), self.orca.line_mark()
        # "shift+Tab"; "Insert+KP_Enter" holds Orca's modifier.
        self.keyboard.press(key.split("+")[-1], shift=key.startswith("shift+"),
                            hold="Insert" if key.startswith("Insert+") else None)
        end = time.monotonic() + limit
        excused = False
        # The focus is read by a walk over the whole tree, which keeps the game's bridge busy
        # while Orca reads it too: it is read again only when Orca has said something new, or
        # every quarter of a second.
        focus, read_at, heard = None, 0.0, -1
        while True:
            self.game.check_running()
            self.orca.check_running()
            spoken = self.orca.since(mark)
            said = " | ".join(spoken)
            now = time.monotonic()
            if focus is None or len(spoken) != heard or now - read_at > 0.25 or now > end:
                focus, read_at, heard = self.focus(), now, len(spoken)
                names = {words(n.name) for n in self.game.nodes()} if shows else set()
                not_shown = ["nothing on the screen reads %r" % t for t in shows
                             if t not in names]
            problems = self._focus_problems(focus, name, roles, states, unstates) + not_shown
            if reads is not None and focus.acc is not None and text_of(focus.acc) != reads:
                problems.append("the focused %r reads %r, not %r"
                                % (focus.name, text_of(focus.acc), reads))
            wanted = [h if isinstance(h, re.Pattern) else heard_text(h) for h in hear]
            if hear_focus and focus.acc is not None and focus.name:
                wanted.append(heard_text(focus.name))
                if focus.role in SPOKEN_ROLE and roles is not None:
                    wanted.append(heard_text(SPOKEN_ROLE[focus.role]))
            missing = [w.pattern for w in wanted if not any(w.search(s) for s in spoken)
                       and not w.search(said)]
            if not problems and missing and leaves_screen and not excused \
                    and "screen change speech" in NOT_YET and self.orca.lost_prior_focus(lines):
                # Orca met the leaving screen's deleted control: give it a moment, then excuse.
                excused, end = True, min(end, time.monotonic() + 1.0)
            if not problems and missing and excused and time.monotonic() > end:
                GAPS_SEEN.add("screen change speech")
                note("skip screen change speech: %s\n          (%s: %s -> %s; Orca said %s)"
                     % (NOT_YET["screen change speech"], self.where, key, focus,
                        said or "nothing"))
                return focus, spoken
            if not problems and not missing:
                note("ok   %s: %s -> %s%s; Orca: %s" % (self.where, key, focus,
                                                      "" if reads is None else " %r" % reads,
                                                      said or "(nothing)"))
                return focus, spoken
            if time.monotonic() > end:
                lines = ["%s, pressing %s to %s:" % (self.where, key, what)]
                lines += ["  " + p for p in problems]
                if missing:
                    lines.append("  Orca did not say %s" % ", ".join(missing))
                lines.append("  the focus is on %s" % focus)
                lines.append("  Orca said since the key: %s" % (said or "nothing"))
                lines.append("what a screen reader sees:\n" + self.game.dump())
                raise Failure("\n".join(lines))
            time.sleep(0.05)

    @staticmethod
    def _focus_problems(focus, name, roles, states, unstates):
        problems = []
        if focus.acc is None:
            return ["nothing has the keyboard focus"]
        if not focus.name:
            problems.append("the focused %s has no accessible name" % focus.role)
        if name is not None:
            if isinstance(name, Other):
                ok = focus.name != name.name
                wanted = "another control than %r: the key did not move it" % name.name
            elif isinstance(name, (set, frozenset)):
                ok, wanted = focus.name in name, "one of %s" % ", ".join(sorted(map(repr, name)))
            else:
                ok, wanted = focus.name == name, repr(name)
            if not ok:
                problems.append("the focus is not on %s" % wanted)
        if roles is not None and focus.role not in roles:
            problems.append("the focused %r is a %s, not a %s"
                            % (focus.name, focus.role, " or ".join(sorted(roles))))
        for state in states:
            if state not in focus.states:
                problems.append("the focused %r is not %s" % (focus.name, state))
        for state in unstates:
            if state in focus.states:
                problems.append("the focused %r is still %s" % (focus.name, state))
        return problems

    def move_to(self, key, target, roles, most=14, states=()):
        """Presses key (Tab, Down, ...) until the focus is on target; every press must move the
        focus to a named control, and Orca must say its name."""
        for _ in range(most):
            focus, _ = self.press(key, "move the focus on towards %r" % target,
                                  name=Other(self.focus().name), roles=None)
            if focus.name == target:
                return self.check_focus(target, roles, states)
        raise Failure("%s: %d presses of %s never brought the focus to %r"
                      % (self.where, most, key, target))

    def open(self, key, what, **wanted):
        """Presses a key that changes the screen: press() with the time a slide takes, and with
        the one excuse NOT_YET lists for screen changes."""
        return self.press(key, what, limit=SCREEN_LIMIT, leaves_screen=True, **wanted)

    def wait_focus(self, what, name, roles, limit, since=None):
        """Waits, with no key pressed, until the focus is on the named control and Orca has
        said its name (since the mark given, or from now)."""
        mark = self.orca.mark() if since is None else since
        end = time.monotonic() + limit
        while True:
            focus = self.focus()
            problems = self._focus_problems(focus, name, roles, (), ())
            if not problems and focus.name and any(heard_text(focus.name).search(t)
                                                   for t in self.orca.since(mark)):
                note("ok   %s: %s; Orca: %s" % (what, focus, " | ".join(self.orca.since(mark))))
                return focus
            if time.monotonic() > end:
                raise Failure("%s: %s; Orca said %s\nwhat a screen reader sees:\n%s"
                              % (what, "; ".join(problems) or "Orca did not say %r" % focus.name,
                                 " | ".join(self.orca.since(mark)) or "nothing",
                                 self.game.dump()))
            self.game.check_running()
            time.sleep(0.05)

    def check_focus(self, name, roles, states=()):
        focus = self.focus()
        problems = self._focus_problems(focus, name, roles, states, ())
        if problems:
            raise Failure("%s: %s" % (self.where, "; ".join(problems)))
        return focus

    def type_text(self, text, input_name, before=""):
        """Types a text into the focused input, which holds before, a key for each letter: after
        each, the input reads what was typed so far, and Orca echoes the letter."""
        for i, character in enumerate(text):
            self.press(character, "type %r" % character, name=input_name, roles=INPUT,
                       states=("focused",), reads=before + text[:i + 1], hear_focus=False,
                       hear=[re.compile(r"^%s\b" % re.escape(character), re.I)])


# -- the parts of the walk ------------------------------------------------------------------

def board_speech(row, wrong):
    return [heard_text(row), heard_text("%d av 10 feil" % wrong)]


def spaced(word):
    return " ".join(word)


def dashed(shown):
    """The word row as the board reads it: a found letter, or "strek" for each one still
    hidden ("_")."""
    return " ".join("strek" if c == "_" else c for c in shown)


def whole_word():
    """The word heard whole: as the word row shows it, a letter at a time, or as a word."""
    return re.compile(r"(?<!\w)(%s|%s)(?!\w)" % (r"\s+".join(WORD), WORD), re.I)


def round_part(walk):
    """Home → "Spill" → "Dyr", the word solved, a round lost with ten wrong letters, the lost
    screen, and home again by "Meny"."""
    walk.move_to("Tab", "Spill", BUTTON)
    # Backwards and forwards again.
    walk.press("shift+Tab", "move the focus back", name=Other("Spill"), roles=BUTTON)
    walk.press("Tab", "move the focus forward again", name="Spill", roles=BUTTON)
    walk.open("Return", "open the chooser", name=set(CATEGORY_TITLES), roles=ROW)
    walk.where = "the chooser"
    walk.move_to("Down", "Dyr", ROW)
    arrival = walk.orca.mark()
    walk.open("Return", "open a round of Dyr", name=set(LETTERS), roles=BUTTON)
    walk.where = "a round of Dyr"
    dealt_word_part(walk, arrival)
    board_on_screen_part(walk, LETTERS, dashed("_" * len(WORD)), 0)

    # The word, a letter at a time; A first, so that the key that has the focus hides itself.
    # The board's labels are read over the bus; what Orca says of them is checked after.
    shown = ["_"] * len(WORD)
    for letter in "AKT":
        if letter == "T":
            # Two letters found: a letter typed again, the board on demand, and what flat review
            # finds of it, with the two keys gone.
            typed_twice_part(walk, "K")
            board_summary_part(walk, dashed(shown), "B")
            board_on_screen_part(walk, [k for k in LETTERS if k not in "AK"], dashed(shown), 0)
        shown = [c if c == letter or s != "_" else s for c, s in zip(WORD, shown)]
        if "_" in shown:
            guess(walk, letter, dashed(shown), 0, board_speech(dashed(shown), 0))
        else:
            # A solved word is followed at once by the next one, with every key back.
            guess(walk, letter, dashed("_" * len(WORD)), 0, [whole_word()], also="Rund: 1")
    note("ok   the word %s was solved" % WORD)

    # The next round deals the same word again, after the pause the used-up list asks for:
    # letters typed in that pause count for nothing, and nothing tells when it ends, so the first
    # letter is typed again until the board answers it. Ten letters not in the word lose it.
    end = time.monotonic() + REVEAL_LIMIT
    lost_screen_heard_since = None
    for count, letter in enumerate(WRONG, 1):
        lost = walk.orca.mark()
        if count == 10:
            # The last key goes: the word row, which shows the whole word, takes the focus.
            try:
                walk.press(letter.lower(), "guess the tenth wrong letter", name=spaced(WORD),
                           shows=[spaced(WORD), "10 av 10 feil"], hear=[whole_word()])
            except Failure:
                # On a loaded machine the reveal (2.5 s) can be over before the tree is read
                # whole; then what Orca said is the record: the word row, showing the whole
                # word, took the focus (its text and role). The count is in the board's
                # notification, which Orca does not always say (the board speech gap).
                spoken = walk.orca.since(lost)
                said = " | ".join(spoken)
                if not any(heard_text(spaced(WORD) + " label").search(line) for line in spoken):
                    raise
                note("ok   %s: %s -> the word row, heard before the tree was read; Orca: %s"
                     % (walk.where, letter.lower(), said))
                lost_screen_heard_since = lost
            break
        while True:
            try:
                guess(walk, letter, dashed("_" * len(WORD)), count,
                      board_speech(dashed("_" * len(WORD)), count),
                      limit=KEY_LIMIT if count > 1 else 1.0)
                break
            except Failure:
                if count > 1 or time.monotonic() > end:
                    raise
                note("     the board did not take the first letter yet; again")
    walk.where = "the lost screen"
    walk.wait_focus("the lost screen after the reveal", {"Ny runde", "Meny"}, BUTTON,
                    REVEAL_LIMIT, since=lost_screen_heard_since)
    known_gap("lost screen texts", lambda: wait_for_speech(
        walk, "the lost screen's texts",
        [re.compile(r"Tiden som kreves:\s*\d+ sekunder"), re.compile(r"Spill vunnet:\s*1\b"),
         re.compile(r"Record:\s*1\b")], GAP_LIMIT, lost))
    if walk.focus().name != "Meny":
        walk.move_to("Tab", "Meny", BUTTON)
    walk.open("Return", "go home", name=HOME_CONTROLS, roles=BUTTON)
    walk.where = "the home screen"


def board_summary(row, wrong):
    """What the summary key says of the board of "Dyr" in its first round."""
    return ("Dyr. Rund: 0. Record: 0. Ordet har %d bokstaver: %s. Ingen feil bokstaver. "
            "%d av 10 feil." % (len(WORD), row, wrong))


def dealt_word_part(walk, arrival):
    """As the round comes, the focused key is said with where the player is and the dealt
    word's length, once: with the key, not again by a notification."""
    said = "Dyr. Rund: 0. Record: 0. Nytt ord med %d bokstaver" % len(WORD)
    wait_for_speech(walk, "the round's labels and the dealt word's length",
                    [heard_text(said)], KEY_LIMIT, arrival)
    spoken = walk.orca.since(arrival)
    if sum(1 for line in spoken if heard_text(said).search(line)) != 1 \
            or any(line.startswith("notification") and "Nytt ord" in line for line in spoken):
        raise Failure("%s: the dealt word was told more than once, or by a notification: %s"
                      % (walk.where, " | ".join(spoken)))


def press_told(walk, key, what, text):
    """Presses a key whose answer the board's announcer tells wherever the focus is: Orca says
    it, and on Qt 6.8 it came by Qt's announcement event (on Qt 6.4 by a notification)."""
    lines = walk.orca.line_mark()
    walk.press(key, what, hear_focus=False, hear=[heard_text(text)])
    if ANNOUNCES and not walk.orca.announced_since(lines, text):
        raise Failure("%s: Orca said %r, but not from an announcement event of the game"
                      % (walk.where, text))


def typed_twice_part(walk, letter):
    """A letter typed again is answered, and counts for nothing."""
    press_told(walk, letter.lower(), "type %r again" % letter, "%s er allerede prøvd" % letter)


def board_summary_part(walk, row, focused_key):
    """F1 and "?" say the whole board wherever the focus is; Tab reaches the same summary after
    the back button, and goes on to the keyboard."""
    summary = board_summary(row, 0)
    for key in ("F1", "question", "question"):
        press_told(walk, key, "ask for the board with %s" % key, summary)
    walk.move_to("Tab", summary, {"label", "static"})
    walk.move_to("Tab", focused_key, BUTTON)


def on_screen(node, width, height):
    try:
        r = Atspi.Component.get_extents(node.acc, Atspi.CoordType.WINDOW)
    except GLib.Error:
        return False
    return r.width > 0 and r.height > 0 and r.x < width and r.y < height \
        and r.x + r.width > 0 and r.y + r.height > 0


def board_on_screen_part(walk, keys, row, wrong):
    """Flat review of the board, read over AT-SPI as Orca's flat review reads it: the texts and
    controls whose states say showing and visible and that have a place in the window. They
    must be exactly the letter keys still to be tried, the back button and the board's texts:
    no key that is gone, none that is there missing, nothing of the screen before."""
    wanted = sorted(list(keys) + ["Tilbake", "Dyr", "Rund: 0", "Record: 0", row,
                                  "%d av 10 feil" % wrong, board_summary(row, wrong)])

    def probe():
        nodes = walk.game.nodes()
        frame = next((n for n in nodes if n.role == "frame"), None)
        if frame is None:
            return False, "no window is showing"
        size = Atspi.Component.get_extents(frame.acc, Atspi.CoordType.WINDOW)
        seen = sorted(words(n.name) for n in nodes if n.role in ("label", "push button")
                      and on_screen(n, size.width, size.height))
        missing = [n for n in wanted if n not in seen]
        extra = [n for n in seen if n not in wanted]
        return seen == wanted, "flat review would find %d texts and controls, not %d; more: %s; " \
            "missing: %s" % (len(seen), len(wanted), ", ".join(map(repr, extra)) or "none",
                             ", ".join(map(repr, missing)) or "none")
    walk.game.wait("%s: flat review of the board" % walk.where, probe, KEY_LIMIT)
    note("ok   %s: flat review finds the board's %d texts and its %d keys, and nothing else"
         % (walk.where, len(wanted) - len(keys), len(keys)))


def guess(walk, letter, row, wrong, spoken, also=None, limit=KEY_LIMIT):
    """Types a letter; the board must show the row and the wrong-letter count, the focus must
    not be left on the letter's key (which goes), and Orca must say the board's state."""
    mark = walk.orca.mark()
    shows = [row, "%d av 10 feil" % wrong] + ([also] if also else [])
    walk.press(letter.lower(), "guess %r" % letter, name=Other(letter), shows=shows,
               hear_focus=False, limit=limit)
    known_gap("board speech", lambda: wait_for_speech(
        walk, "the board after %r" % letter, spoken, GAP_LIMIT, mark))


def wait_for_speech(walk, what, patterns, limit, mark=0):
    """Waits until Orca has said each pattern since mark (the lost screen speaks itself when
    it appears, with no key pressed)."""
    end = time.monotonic() + limit
    while True:
        spoken = walk.orca.since(mark)
        missing = [p.pattern for p in patterns if not any(p.search(s) for s in spoken)]
        if not missing:
            note("ok   %s: Orca said %s" % (walk.where, what))
            return
        if time.monotonic() > end:
            raise Failure("%s: Orca did not say %s (%s); it said lately: %s"
                          % (walk.where, what, ", ".join(missing), " | ".join(spoken[-15:])))
        walk.game.check_running()
        time.sleep(0.05)


def editor_part(walk):
    """A new category and a word in it, with the keyboard alone."""
    walk.move_to("Tab", "Egne kategorier", BUTTON)
    walk.open("Return", "open the category editor", name=set(EDITOR_ROWS), roles=ROW)
    walk.where = "the category editor"
    walk.move_to("Down", "Din egen kategori", ROW)
    walk.open("Return", "open the new category's input", name="Kategorinavn", roles=INPUT,
               states=("focused",), hear=["Ny kategori page tab"])
    walk.where = "the new category"
    walk.type_text(NEW_CATEGORY, "Kategorinavn")
    walk.move_to("Tab", "Lagre", BUTTON)
    # The new category's row has the focus, and the save is confirmed.
    walk.open("Return", "save the category", name=NEW_CATEGORY, roles=ROW,
              hear=["Lagret: %s" % NEW_CATEGORY])
    walk.where = "the category editor"
    walk.open("Return", "open the category's words", name={"Legg ord", "Eksempel"}, roles=ROW)
    walk.where = "the word list"
    if walk.focus().name != "Legg ord":
        walk.move_to("Up", "Legg ord", ROW)
    walk.open("Return", "open the new word's input", name="Ord", roles=INPUT,
               states=("focused",), hear=["Legg ord page tab"])
    walk.where = "the new word"
    walk.type_text(NEW_WORD, "Ord")
    walk.move_to("Tab", "Lagre", BUTTON)
    walk.open("Return", "save the word", name=NEW_WORD, roles=ROW, hear=["Lagret: %s" % NEW_WORD])
    walk.where = "the word list"
    go_home(walk)


def go_home(walk, most=6):
    """The back key until the home screen has the focus; each screen it leads to is spoken."""
    for _ in range(most):
        focus, _ = walk.open("Escape", "go back", name=Other(walk.focus().name))
        if focus.name in HOME_CONTROLS:
            walk.where = "the home screen"
            return
    raise Failure("%s: %d presses of the back key never led home" % (walk.where, most))


def statistics_part(walk):
    walk.move_to("Tab", "Statistikk", BUTTON)
    walk.where = "the home screen"
    mark = walk.orca.mark()
    walk.open("Return", "open the statistics", name=Other("Statistikk"),
               shows=["Totalt runder: 2", "Spill vunnet: 1", "Rapte runder: 1"])
    known_gap("statistics texts", lambda: wait_for_speech(
        walk, "the statistics' three columns",
        [re.compile(r"Totalt runder:?\s*2\b"), re.compile(r"Spill vunnet:?\s*1\b"),
         re.compile(r"Rapte runder:?\s*1\b")], GAP_LIMIT, mark))
    walk.where = "the statistics"
    go_home(walk)


def settings_part(walk):
    walk.move_to("Tab", "Innstillinger", BUTTON)
    walk.open("Return", "open the settings", name="Lyd", roles=SWITCH, states=("checked",))
    walk.where = "the settings"
    for turn, (gone, kept, said) in enumerate(
            [(("checked",), (), r"\b(not checked|unchecked|off|not pressed)\b"),
             ((), ("checked",), r"(?<!not )\b(checked|on|pressed)\b")]):
        mark = walk.orca.mark()
        walk.press("space", "turn the sound %s" % ("off", "on again")[turn], name="Lyd",
                   roles=SWITCH, states=kept, unstates=gone, hear_focus=False)
        known_gap("sound switch speech", lambda: wait_for_speech(
            walk, "the sound switch's new state", [re.compile(said)], GAP_LIMIT, mark))
    go_home(walk)


def stays(walk, key, name, what):
    """Presses a key that must change nothing: after a moment the focus is still on name."""
    walk.game.check_running()
    walk.keyboard.press(key.split("+")[-1], shift=key.startswith("shift+"))
    time.sleep(0.6)
    focus = walk.check_focus(name, None)
    note("ok   %s: %s -> %s, as before (%s)" % (walk.where, key, focus, what))


def dialog_part(walk):
    """A round of "Dyr" left by Esc: the chooser comes back and opens the rating dialog. The dialog
    has the focus (its main answer, with the dialog said) and keeps it past the chooser's slide;
    Tab and the arrows go only through its answers and a letter reaches nothing behind it; Esc
    answers it, and the chooser then has the focus on its first row."""
    walk.move_to("Tab", "Spill", BUTTON)
    walk.open("Return", "open the chooser", name=set(CATEGORY_TITLES), roles=ROW)
    walk.where = "the chooser"
    walk.move_to("Down", "Dyr", ROW)
    walk.open("Return", "open a round of Dyr", name=set(LETTERS), roles=BUTTON)
    walk.where = "a round of Dyr"
    walk.open("Escape", "leave the round: the chooser comes back with the rating dialog",
              name=RATING_ANSWERS[-1], roles=BUTTON, hear=[heard_text(RATING_TITLE)])
    walk.where = "the rating dialog over the chooser"
    # The chooser's slide is over in 0.4 s; its first row must not take the focus then.
    mark = walk.orca.mark()
    time.sleep(1.5)
    walk.check_focus(RATING_ANSWERS[-1], BUTTON)
    taken = [line for line in walk.orca.since(mark) if heard_text("Land").search(line)]
    if taken:
        raise Failure("%s: the chooser's first row was said while the dialog was open: %s"
                      % (walk.where, " | ".join(taken)))
    note("ok   %s: the dialog kept the focus past the slide" % walk.where)
    for answer in RATING_ANSWERS:
        walk.press("Tab", "go on to the next answer", name=answer, roles=BUTTON)
    # The arrows too: along the row of answers, and up and down it.
    for arrow, answer in (("Left", "Nei"), ("Left", "Ikke nå"), ("Right", "Nei"), ("Down", "Ja"),
                          ("Up", "Nei"), ("Down", "Ja")):
        walk.press(arrow, "go to the answer that way", name=answer, roles=BUTTON)
    # "d" would take the chooser's list to "Dyr": nothing behind the dialog is typed into.
    stays(walk, "d", RATING_ANSWERS[-1], "a letter reaches nothing behind the dialog")
    walk.press("Escape", "answer the dialog as Ikke nå does", name="Land", roles=ROW,
               limit=SCREEN_LIMIT)
    walk.where = "the chooser"
    walk.press("Down", "move in the list, which has the keys again", name="Dyr", roles=ROW)
    walk.move_to("Tab", "Tilbake", BUTTON)
    walk.open("Return", "go home", name=HOME_CONTROLS, roles=BUTTON)
    walk.where = "the home screen"


def dpad_part(walk):
    """With arrows and Enter alone, as on a d-pad: the home screen's buttons down and up, the
    chooser's bar, a round of "Dyr" lost on the letter keys (and "Tilbake" over them), the lost
    screen's two buttons, the chooser again, and a notice that holds the arrows until Enter."""
    if walk.focus().name != "Spill":
        walk.move_to("Up", "Spill", BUTTON)
    buttons = ["Spill", "To spillere", "Statistikk", "Egne kategorier", "Innstillinger",
               "Besøk oss"]
    for button in buttons[1:]:
        walk.press("Down", "go down the home screen", name=button, roles=BUTTON)
    for button in reversed(buttons[:-1]):
        walk.press("Up", "go up the home screen", name=button, roles=BUTTON)
    walk.open("Return", "open the chooser", name="Land", roles=ROW)
    walk.where = "the chooser"
    walk.press("Up", "go up from the first row to the bar", name="Tilbake", roles=BUTTON)
    walk.press("Down", "go back down into the list", name="Land", roles=ROW)
    walk.press("Down", "go to the animals", name="Dyr", roles=ROW)
    walk.open("Return", "open a round of Dyr", name="A", roles=BUTTON)
    walk.where = "a round of Dyr"
    walk.press("Up", "go up from the top row to Tilbake", name="Tilbake", roles=BUTTON)
    walk.press("Down", "go back down to the keys", name="A", roles=BUTTON)
    walk.press("Right", "go to B", name="B", roles=BUTTON)
    # Nine wrong letters, B to J, each pressed by Enter: the key goes and the next one has the
    # focus. The round may still wait for its word (the used-up list's pause): a key pressed then
    # stays, and is pressed again.
    end = time.monotonic() + REVEAL_LIMIT
    for letter in WRONG[:-1]:
        following = LETTERS[LETTERS.index(letter) + 1]
        while True:
            try:
                walk.press("Return", "press %s, which is not in the word" % letter,
                           name=following, roles=BUTTON, limit=KEY_LIMIT if letter != "B" else 1.0)
                break
            except Failure:
                if letter != "B" or time.monotonic() > end:
                    raise
                note("     the board did not take the first letter yet; again")
    walk.press("Right", "go past K, which is in the word", name="L", roles=BUTTON)
    lost = walk.orca.mark()
    walk.keyboard.press("Return")
    walk.where = "the lost screen"
    walk.wait_focus("the lost screen after the tenth wrong letter", "Ny runde", BUTTON,
                    REVEAL_LIMIT, since=lost)
    walk.press("Down", "go down to Meny", name="Meny", roles=BUTTON)
    walk.press("Up", "go back up to Ny runde", name="Ny runde", roles=BUTTON)
    walk.open("Return", "a new round: the chooser", name="Land", roles=ROW)
    walk.where = "the chooser"
    walk.move_to("Down", EMPTY_CATEGORY, ROW)
    walk.press("Return", "choose the category without words: a notice", name="OK",
               roles=BUTTON)
    walk.where = "the notice"
    for arrow in ("Down", "Up", "Right", "Left"):
        stays(walk, arrow, "OK", "the arrows stay in the notice")
    walk.press("Return", "close the notice", name=EMPTY_CATEGORY, roles=ROW)
    walk.where = "the chooser"
    walk.move_to("Up", "Tilbake", BUTTON, most=16)
    walk.open("Return", "go home", name=HOME_CONTROLS, roles=BUTTON)
    walk.where = "the home screen"


def read_title(walk, title):
    """Orca's "read title" (Insert+KP_Enter) says the window's title, which names the screen.
    Orca takes a second Enter within its double-click time for the status bar instead."""
    time.sleep(ORCA_DOUBLE_CLICK)
    walk.press("Insert+KP_Enter", "read the window's title", name=Other(""), hear_focus=False,
               hear=[heard_text(title)])


def flat_review(walk, lines, focused):
    """Orca's flat review (Insert+KP_Home, then KP_Page_Up line by line) reads each of the
    lines a screen shows; it finds only what it takes for showing."""
    def review(key, what):
        # Orca reads the whole window before it answers a review key; a key that comes while
        # it is still busy can miss Orca's grab and reach the game (a list's Page Up), so the
        # next waits until Orca has said something, or a while.
        before = walk.orca.mark()
        walk.press(key, what, name=focused, hear_focus=False)
        end = time.monotonic() + KEY_LIMIT
        while not walk.orca.since(before) and time.monotonic() < end:
            walk.game.check_running()
            time.sleep(0.05)

    mark = walk.orca.mark()
    time.sleep(ORCA_DOUBLE_CLICK)
    review("Insert+KP_Home", "start flat review at the top")
    for _ in range(len(lines) + 3):
        heard = " | ".join(walk.orca.since(mark))
        if all(heard_text(line).search(heard) for line in lines):
            break
        review("KP_Page_Up", "review the next line")
    heard = " | ".join(walk.orca.since(mark))
    missing = [line for line in lines if not heard_text(line).search(heard)]
    if missing:
        raise Failure("%s: flat review never read %s; it read %s"
                      % (walk.where, ", ".join(map(repr, missing)), heard or "nothing"))
    walk.press("KP_Subtract", "leave flat review", name=focused, hear_focus=False,
               hear=["Leaving flat review"])


def twoplayer_entry_part(walk):
    """The two-player word entry: who types as it comes, the hidden letters echoed as hidden,
    a word too short refused aloud, the counter on request, and "Vis ordet" with its state."""
    hidden_input = {"password text"}  # the word is hidden until the eye shows it
    walk.move_to("Tab", "To spillere", BUTTON)
    walk.open("Return", "open the word entry", name="Ord", roles=hidden_input, states=("focused",),
              hear=["Ordet skrive, Spiller 1"])
    walk.where = "the word entry"
    read_title(walk, "Ordet skrive – Quibbet")
    # A letter of the hidden word is echoed as the character that shows, never as itself.
    hidden = re.compile(r"^(•|bullet)$", re.I)
    walk.press("k", "type a hidden letter", name="Ord", roles=hidden_input, hear_focus=False,
               hear=[hidden], unstates=())
    walk.press("Return", "play a word of one letter", name="Ord", roles=hidden_input, hear_focus=False,
               hear=["Ordet må ha minst 2 bokstaver."])
    time.sleep(ORCA_DOUBLE_CLICK)
    walk.press("Return", "play it again", name="Ord", roles=hidden_input, hear_focus=False,
               hear=["Ordet må ha minst 2 bokstaver."])
    time.sleep(ORCA_DOUBLE_CLICK)
    walk.press("KP_Enter", "ask where the focus is", name="Ord", roles=hidden_input, hear_focus=False,
               hear=["Spiller 1", "1 av 10 tegn"])
    walk.press("Tab", "move to the eye", name="Vis ordet", roles=SWITCH, unstates=("checked",),
               hear=[re.compile(r"Vis ordet check box not checked")], hear_focus=False)
    walk.press("space", "show the word", name="Vis ordet", roles=SWITCH, states=("checked",),
               hear=[re.compile(r"(?<!not )\bchecked\b")], hear_focus=False)
    walk.press("space", "hide it again", name="Vis ordet", roles=SWITCH, unstates=("checked",),
               hear=[re.compile(r"\bnot checked\b")], hear_focus=False)
    walk.move_to("Tab", "Tilbake", BUTTON)
    walk.open("Return", "go home", name=HOME_CONTROLS, roles=BUTTON)
    walk.where = "the home screen"


def word_change_part(walk):
    """The word the editor part made, changed: the change screen says its title and the word as
    it comes, Backspace says the letter it took, and after the save the focus is on the changed
    row and the save is confirmed. The word list names its category, and its size alike on
    arrival and on "where am I"."""
    walk.move_to("Tab", "Egne kategorier", BUTTON)
    walk.open("Return", "open the category editor", name=set(EDITOR_ROWS + [NEW_CATEGORY]),
              roles=ROW)
    walk.where = "the category editor"
    walk.move_to("Down", NEW_CATEGORY, ROW)
    walk.open("Return", "open the category's words", name="Legg ord", roles=ROW,
              hear=["Ord i %s" % NEW_CATEGORY, "List with 3 items"])
    walk.where = "the word list"
    time.sleep(ORCA_DOUBLE_CLICK)
    walk.press("KP_Enter", "ask where the focus is", name="Legg ord", roles=ROW, hear_focus=False,
               hear=["1 of 3"])
    walk.move_to("Down", NEW_WORD, ROW)
    walk.open("Return", "open the word's change", name="Ord", roles=INPUT, states=("focused",),
              reads=NEW_WORD, hear=["Redigere ord", "Ord: %s" % NEW_WORD], hear_focus=False)
    walk.where = "the change of a word"
    read_title(walk, "Redigere ord – Quibbet")
    changed = NEW_WORD[:-1] + "a"
    walk.press("BackSpace", "take the last letter away", name="Ord", roles=INPUT,
               reads=NEW_WORD[:-1], hear_focus=False,
               hear=[re.compile(r"^%s$" % re.escape(NEW_WORD[-1]), re.I)])
    walk.type_text("a", "Ord", before=NEW_WORD[:-1])
    walk.move_to("Tab", "Lagre", BUTTON)
    walk.open("Return", "save the word", name=changed, roles=ROW,
              hear=["Lagret: %s" % changed])
    walk.where = "the word list"
    flat_review(walk, ["Tilbake", "Legg ord", "Eksempel", changed], changed)
    go_home(walk)


PARTS = [("round", round_part), ("editor", editor_part), ("statistics", statistics_part),
         ("settings", settings_part), ("rating dialog", dialog_part),
         ("arrows alone", dpad_part), ("two-player entry", twoplayer_entry_part),
         ("word change", word_change_part)]


def walk_through(game, orca, keyboard):
    walk = Walk(game, orca, keyboard)
    # As the window comes, Orca says it, and the home screen's first control has the focus and
    # is said too.
    wait_for_speech(walk, "the game's window", [heard_text("Quibbet frame")], SCREEN_LIMIT)
    walk.check_focus("Spill", BUTTON)
    known_gap("start speech", lambda: wait_for_speech(
        walk, "the control that has the focus as the game starts",
        [heard_text("Spill " + SPOKEN_ROLE["push button"])], GAP_LIMIT))
    for name, part in PARTS:
        part(walk)
        note("ok   the %s part" % name)
    check_gaps_listed()


def qt_version(executable):
    """The version of the Qt the game is linked with, from the file name of its Qt Core."""
    listed = subprocess.run(["ldd", executable], capture_output=True, text=True, check=True).stdout
    core = re.search(r"libQt6Core\.so\.6 => (\S+)", listed)
    version = re.search(r"\.so\.(\d+)\.(\d+)\.\d+$", os.path.realpath(core.group(1))) if core else None
    if not version:
        raise Failure("cannot tell which Qt %s runs on:\n%s" % (executable, listed))
    return int(version.group(1)), int(version.group(2))


def main():
    global ANNOUNCES
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    executable = os.path.abspath(sys.argv[1])
    ANNOUNCES = qt_version(executable) >= (6, 8)
    missing = [tool for tool in ("Xvfb", "dbus-daemon") if shutil.which(tool) is None]
    if not os.access(ORCA, os.X_OK):
        missing.append("orca")
    if missing:
        print("FAIL: missing %s; install the packages of deps/debian-packages.txt"
              % ", ".join(missing))
        return 1

    def body(processes, folder, games):
        desktop = Desktop(processes, folder)
        game = Game(processes, desktop, executable, folder,
                    store={"WoerterTiere": [WORD], "ownCategoryNames": [EMPTY_CATEGORY]},
                    rating=RATING_STATE)
        games.append(game)
        orca = Orca(processes, desktop, folder)
        keyboard = Keyboard(desktop.env["DISPLAY"])
        end = time.monotonic() + SCREEN_LIMIT
        while not keyboard.focus_window_of(game.process.pid):
            if time.monotonic() > end:
                raise Failure("the game's window never showed on the X server")
            time.sleep(0.1)
        walk_through(game, orca, keyboard)

    return run("screenreader", OVERALL_LIMIT, body)


if __name__ == "__main__":
    sys.exit(main())
