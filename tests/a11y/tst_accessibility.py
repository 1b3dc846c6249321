#!/usr/bin/python3
"""The game as a screen reader meets it.

Starts the real game under a private X server (Xvfb) with a private D-Bus session bus and the
accessibility bus (AT-SPI), from a fresh home folder and so from a fresh store. Then it walks
through every screen by pressing controls through AT-SPI's action interface, as a screen reader
does, and checks on each screen that:
  - every control a player can press has its Norwegian accessible name and a press action,
    and pressing it does what a tap does;
  - text inputs are named by what they ask for;
  - the game's state is read as text (the word row, the wrong-letter count, the labels).

Usage: tst_accessibility.py GAME_EXECUTABLE

Screens are described in the tables below. A home button for a screen that is not built yet is
skipped, not failed; give a new screen a line in LATER_SCREENS.

The private desktop and the game on it are set up by a11y_desktop.py, beside this file.
"""
import os
import re
import sys
from dataclasses import dataclass, field

from a11y_desktop import (BUTTON_ROLES, CHANGE_LIMIT, INPUT_ROLES, PRESS_ACTIONS, PRESSABLE_ROLES,
                          ROW_ROLES, SWITCH_ROLES, Atspi, Desktop, Failure, GLib, action_names,
                          list_rows, note, run)
from a11y_desktop import Game as DesktopGame

# Every wait polls; these are only the limits, sized for a slow two-core machine.
OVERALL_LIMIT = 240      # seconds for the whole run
SCREEN_LIMIT = 20        # a screen change, with its slide transition
REVEAL_LIMIT = 30        # the lost word's reveal (2.5 s of the game's own timer) and the change

LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Æ", "Ø", "Å"]
CATEGORY_TITLES = ["Land", "Dyr", "Kjendiser", "Merker", "Mat", "Byer", "Kjemi", "Sportsmann",
                   "Tegneserier", "Musikere"]


def text_re(pattern):
    """A text that is read, as a regular expression over its words (line breaks as blanks)."""
    return re.compile(pattern)


@dataclass
class Screen:
    name: str                                    # the screen's class, for messages
    buttons: list = field(default_factory=list)  # controls that must be there and be pressed
    rows: list = field(default_factory=list)     # list rows that must be there, by title
    inputs: list = field(default_factory=list)   # text inputs, by what they ask for
    texts: list = field(default_factory=list)    # what must be read: exact text or text_re
    lists: list = field(default_factory=list)    # scrolling lists, by name
    switches: list = field(default_factory=list)  # switches, by name: checked or not, nothing said
    later: list = field(default_factory=list)    # buttons of screens still to be built
    via: str = ""                                # the home button that opens it (LATER_SCREENS)
    focus: str = ""                              # the control that has the focus as it comes
    back: str = "Tilbake"                        # the control that returns home (LATER_SCREENS)
    window: str = ""                             # the window's title, which "read title" says
    page: str = ""                               # the page the look is, named by its title


HOME = Screen("quibbet_esHomeView", buttons=["Spill", "To spillere", "Besøk oss"], focus="Spill",
              later=["Statistikk", "Egne kategorier", "Innstillinger"], window="Quibbet",
              page="Startsiden")
CHOOSER = Screen("chooseGame", buttons=["Tilbake"], rows=CATEGORY_TITLES, lists=["Kategorier"], focus="Land",
                 texts=["Selecteer een categorie"], window="Selecteer een categorie – Quibbet",
                 page="Selecteer een categorie")
GAME = Screen("gameView", buttons=["Tilbake"] + LETTERS, focus="A",
              texts=["Dyr", "Rund: 0", text_re(r"Record: \d+"), "0 av 10 feil",
                     text_re(r"strek( strek)+")], window="Dyr – Quibbet")
LOST = Screen("VerlorenView", buttons=["Ny runde", "Meny"], focus="Ny runde",
              texts=[text_re(r"Tiden som kreves: \d+ sekunder"), text_re(r"Spill vunnet: \d+"),
                     text_re(r"Record: \d+")], window="Ergebnis – Quibbet", page="Ergebnis")
WORD_ENTRY = Screen("zweispielerView", buttons=["Tilbake", "Vis ordet", "Spill ordet"],
                    inputs=["Ord"], focus="Ord",
                    texts=["Ordet skrive", "Spiller 1", "maksimalt 10 tegn", "0 av 10 tegn"],
                    window="Ordet skrive – Quibbet", page="Ordet skrive, Spiller 1")
TWO_PLAYER_ROUND = Screen("MultiplayerView", buttons=["Tilbake"] + LETTERS,
                          texts=["Spiller 2", "Rund: 1", "0 av 10 feil"],
                          window="To spillere – Quibbet")
TWO_PLAYER_RESULT = Screen("ErgebnisMultiplayerView", buttons=["Ny runde", "Meny"], focus="Ny runde",
                           texts=["Poeng Spiller 1: 0", "Poeng Spiller 2: 1",
                                  "Totalt runder: 1"], window="Resultat – Quibbet", page="Resultat")

# Screens opened by a home button that may not be there yet; each returns home by `back`.
LATER_SCREENS = [
    Screen("StatistikView", via="Statistikk", buttons=["Tilbake"], focus="Tilbake",
           texts=["Statistikk", text_re(r"Totalt runder\b.*"), text_re(r"Spill vunnet\b.*"),
                  text_re(r"Rapte runder\b.*")], window="Statistikk – Quibbet", page="Statistikk"),
    Screen("editKategorien", via="Egne kategorier", buttons=["Tilbake", "Importer liste"], focus="Land",
           rows=CATEGORY_TITLES + ["Din egen kategori"], lists=["Kategoriliste"],
           texts=["Kategorier"], window="Kategorier – Quibbet", page="Kategorier"),
    Screen("Einstellungen", via="Innstillinger", buttons=["Tilbake"], focus="Lyd",
           switches=["Lyd"], texts=["Innstillinger"], window="Innstillinger – Quibbet",
           page="Innstillinger"),
]


def words(text):
    return " ".join(text.split())


def reads(want, text):
    text = words(text)
    if isinstance(want, re.Pattern):
        return want.fullmatch(text) is not None
    return text == want


def shown(want):
    return want.pattern if isinstance(want, re.Pattern) else repr(want)


class Game(DesktopGame):
    """The game on the accessibility bus, pressed through its actions."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.pressed = set()  # (screen, control) pairs pressed and seen to work

    def press(self, screen, name, node=None):
        """Presses a control through its action, as a screen reader does."""
        node = node or self.find(name, PRESSABLE_ROLES)
        actions = [a.lower() for a in action_names(node.acc)]
        preferred = ("toggle", "press") if node.role in ("check box", "toggle button", "switch") \
            else PRESS_ACTIONS
        index = next((actions.index(a) for a in preferred if a in actions), None)
        if index is None:
            raise Failure("%s: %s offers no press action (it has %s)"
                          % (screen.name, node, actions or "none"))
        try:
            if not Atspi.Action.do_action(node.acc, index):
                raise Failure("%s: the press action of %s was refused" % (screen.name, node))
        except GLib.Error as error:
            raise Failure("%s: the press action of %s failed: %s" % (screen.name, node, error))
        self.pressed.add((screen.name, name))

    def press_to(self, screen, name, following):
        """Presses a control that leads to another screen, and checks that screen."""
        self.press(screen, name)
        check_screen(self, following, "after pressing %r on %s" % (name, screen.name))

    def type_text(self, screen, input_name, text):
        """Types into an input with key presses, as a screen reader user does."""
        node = self.find(input_name, INPUT_ROLES)
        if "focused" not in node.states():
            actions = [a.lower() for a in action_names(node.acc)]
            if "setfocus" in actions:
                Atspi.Action.do_action(node.acc, actions.index("setfocus"))
            self.wait("%s: %r takes the keyboard focus" % (screen.name, input_name),
                      lambda: ("focused" in node.states(), "it is not focused"), CHANGE_LIMIT)
        before = node.text() or ""
        for character in text:
            Atspi.generate_keyboard_event(0, character, Atspi.KeySynthType.STRING)
        want = before + text
        # A hidden word reads as its letters on Qt 6.4 and as the password characters it shows
        # on Qt 6.8; either way one for each key typed.
        wanted = {want, "\u2022" * len(want)} if node.role == "password text" else {want}

        def probe():
            n = self.find(input_name, INPUT_ROLES)
            got = n.text()
            return got in wanted, "it reads %r, not %r" % (got, want)
        self.wait("%s: typing %r into %r" % (screen.name, text, input_name), probe, CHANGE_LIMIT)


# -- checks ---------------------------------------------------------------------------------

def screen_problems(screen, nodes):
    problems = []
    pressables = [n for n in nodes if n.pressable]
    names = {n.name for n in pressables}
    known = set(screen.buttons) | set(screen.rows) | set(screen.switches) | set(screen.later)
    for p in pressables:
        if not p.name.strip():
            problems.append("a %s %s has no accessible name" % (p.role, p.where()))
        elif p.name not in known:
            problems.append("%s is not one of this screen's controls (a name from another "
                            "screen, or a misspelt one)" % p)
        elif not any(a.lower() in PRESS_ACTIONS for a in p.actions):
            problems.append("%s offers no press action" % p)
    for name in screen.buttons + list(screen.switches):
        if name not in names:
            problems.append("no control a player can press is named %r" % name)
    # A list's rows below the fold are in the tree as not showing: they count, as a screen
    # reader knows them as rows scrolled out of view.
    rows = [row for n in nodes if n.role == "list" and n.name in screen.lists
            for row in list_rows(n)]
    for row in rows:
        if not row.name.strip():
            problems.append("a %s in a list has no accessible name" % row.role)
        elif row.name not in known:
            problems.append("the row %s is not one of this screen's rows" % row)
    for name in screen.rows:
        if not any(row.name == name and row.role in ROW_ROLES for row in rows):
            problems.append("no row of the list is named %r" % name)
    inputs = [n for n in nodes if n.role in INPUT_ROLES]
    for n in inputs:
        if not n.name.strip():
            problems.append("a %s %s has no accessible name" % (n.role, n.where()))
    for name in screen.inputs:
        if name not in {n.name for n in inputs}:
            problems.append("no text input is named %r" % name)
    for name in screen.lists:
        if not any(n.name == name and n.role == "list" for n in nodes):
            problems.append("no scrolling list is named %r" % name)
    for want in screen.texts:
        if not any(reads(want, n.name) for n in nodes):
            problems.append("nothing reads %s" % shown(want))
    for name in screen.switches:
        for n in nodes:
            if n.name != name:
                continue
            # A check box's role says that it has a checked state; the bus has no other word.
            if n.role not in SWITCH_ROLES:
                problems.append("%s is no switch with a checked state" % n)
            if n.description():
                problems.append("%s says its state in words, %r, beside its checked state"
                                % (n, n.description()))
    return problems


def check_screen(game, screen, when, limit=SCREEN_LIMIT):
    """Waits until the screen is shown as a screen reader should meet it."""
    def probe():
        nodes = game.nodes(with_actions=True)
        problems = screen_problems(screen, nodes)
        # "Read title" says the window's title, and the look is a page named by the screen.
        frames = [n.name for n in nodes if n.role == "frame"]
        if screen.window and screen.window not in frames:
            problems.append("the window is called %s, not %r" % (frames, screen.window))
        pages = [n.name for n in nodes if n.role == "page tab"]
        if screen.page and screen.page not in pages:
            problems.append("the showing pages are %s, not %r" % (pages, screen.page))
        # A screen reader speaks what takes the focus: the screen's first control, as it comes.
        if screen.focus:
            focused = [n for n in nodes if "focused" in n.states()]
            if not any(n.name == screen.focus for n in focused):
                problems.append("the focus is on %s, not on %r"
                                % (", ".join(str(n) for n in focused) or "nothing", screen.focus))
        return not problems, "\n  ".join(problems)
    game.wait("%s %s: not as a screen reader should meet it" % (screen.name, when), probe, limit)
    note("ok   %s %s" % (screen.name, when))


def dashed(row):
    """A word row as the board reads it, written with "_" for each letter still hidden, which
    the board reads as "strek"."""
    return " ".join("strek" if c == "_" else c for c in row.split())


def board_state(game):
    """What the board reads: the word row (one static text, a letter or "strek" for each letter
    of the word), the wrong-letter count, the round labels, and the letter keys that are
    showing (a dict from letter to node)."""
    nodes = game.nodes()
    row = next((words(n.name) for n in nodes if n.role not in BUTTON_ROLES
                and re.fullmatch(r"(?:[A-ZÆØÅ]|strek)(?: (?:[A-ZÆØÅ]|strek))+", words(n.name))), None)
    wrong = next((n.name for n in nodes if re.fullmatch(r"\d+ av 10 feil", n.name)), None)
    labels = tuple(n.name for n in nodes if re.fullmatch(r"Rund: \d+", n.name))
    keys = {n.name: n for n in nodes if n.role in BUTTON_ROLES and n.name in LETTERS}
    return row, wrong, labels, keys


def press_letter(game, screen, letter, row=None, wrong=None, may_lose=None):
    """Presses a letter key and checks that the board answers: the key goes, and the word row
    or the wrong-letter count says what the letter did. With row and wrong given, checks the
    exact texts; without, that something was read to have changed (a random word). With
    may_lose (the screen a lost round leads to), that screen answers too (None is returned): on
    a loaded machine the lost word's reveal (2.5 s) can be over before the tree is read whole."""
    # One read of the tree can land while the bridge is still taking the last hidden key out
    # and miss a few of its neighbours, so the key is waited for, not judged by one read.
    # The same holds for every read judged below: each is polled, and the read that answered is
    # the state handed on.
    def showing():
        state = board_state(game)
        whole = letter in state[3] and state[0] is not None and state[1] is not None
        return whole, state if whole else "the letter key %r is not showing, or the board is " \
            "not read whole: row %r, %r, the keys %s" % (letter, state[0], state[1],
                                                         "".join(state[3]))
    before = game.wait("%s: looking for the letter key %r" % (screen.name, letter), showing,
                       CHANGE_LIMIT)
    game.press(screen, letter, before[3][letter])

    def probe():
        now = board_state(game)
        if may_lose and now[0] is None and now[1] is None and not now[3] \
                and may_lose.focus in {n.name for n in game.nodes() if n.role in BUTTON_ROLES}:
            return True, None
        if row is not None or wrong is not None:
            got = (now[0], now[1])
            want = (before[0] if row is None else row, before[1] if wrong is None else wrong)
            ok = got == want and letter not in now[3]
            return ok, now if ok else "the board reads row %r, %r and shows the keys %s; " \
                "wanted row %r, %r without the key %r" % (now[0], now[1], "".join(now[3]),
                                                          want[0], want[1], letter)
        # A solved word deals the next one at once, with every key back.
        answered = now[0] is not None and now[1] is not None and now[:3] != before[:3] \
            and (letter not in now[3] or now[2] != before[2])
        return answered, now if answered else "the word row %r, the count %r and the labels %s " \
                                              "did not change, or the key stayed" % now[:3]
    return game.wait("%s: pressing the letter key %r" % (screen.name, letter), probe, CHANGE_LIMIT)


def wrong_count(state):
    return int(state[1].split()[0]) if state and state[1] else 0


def lose_single_player(game):
    """Presses keys until the tenth wrong letter, then waits for the lost screen. Æ, Ø and Å
    go first: the two-player rounds press the other keys."""
    order = ["Æ", "Ø", "Å", "Q", "X", "Z", "W", "C", "J", "Y", "V", "F", "H", "B", "G", "P", "K",
             "M", "D", "U", "L", "O", "I", "T", "N", "S", "R", "A", "E"]
    state = board_state(game)
    for _ in range(200):
        if wrong_count(state) >= 10:
            break
        letter = next((k for k in order if k in state[3]), None)
        if letter is None:
            raise Failure("gameView: no letter key is left to press, but the count reads %r"
                          % state[1])
        state = press_letter(game, GAME, letter, may_lose=LOST if wrong_count(state) == 9 else None)
        if state is None:
            note("ok   gameView: the tenth wrong letter lost the round; its reveal was over before "
                 "the tree was read whole")
            return
    else:
        raise Failure("gameView: 200 key presses did not lose the round")
    if state[1] != "10 av 10 feil" or "strek" in (state[0] or "strek"):
        raise Failure("gameView: after the tenth wrong letter the board reads %r, %r; wanted the "
                      "whole word and '10 av 10 feil'" % state[:2])
    note("ok   gameView: ten wrong letters read '10 av 10 feil', and the word %r" % state[0])


def play_known_word(game, letters_and_rows, lost_to=None):
    """Presses the letters, each with the board it must leave. With lost_to, the last letter
    loses the round, whose reveal may be over before it is read (see press_letter)."""
    for i, (letter, row, wrong) in enumerate(letters_and_rows):
        last = i == len(letters_and_rows) - 1
        if press_letter(game, TWO_PLAYER_ROUND, letter, row=row, wrong=wrong,
                        may_lose=lost_to if last else None) is None:
            note("ok   MultiplayerView: the last letter lost the round; its reveal was over before "
                 "the tree was read whole")
            return False
    return True


def visit_later_screens(game):
    for screen in LATER_SCREENS:
        if not any(n.name == screen.via and n.pressable for n in game.nodes(with_actions=True)):
            note("skip %s: no %r on the home screen yet" % (screen.name, screen.via))
            continue
        game.press_to(HOME, screen.via, screen)
        for name in screen.switches:
            for _ in range(2):  # there and back, so the setting ends as it began
                before = "checked" in game.find(name, SWITCH_ROLES).states()
                game.press(screen, name)
                game.wait("%s: pressing %r" % (screen.name, name),
                          lambda: (("checked" in game.find(name, SWITCH_ROLES).states()) != before,
                                   "it is still %s" % ("checked" if before else "not checked")),
                          CHANGE_LIMIT)
        game.press_to(screen, screen.back, HOME)


# -- the walk through every screen ----------------------------------------------------------

def walk(game):
    check_screen(game, HOME, "at the start")

    # The maker's page opens in the system browser.
    game.press(HOME, "Besøk oss")
    game.wait("quibbet_esHomeView: pressing 'Besøk oss' opens the maker's page",
              lambda: (os.path.exists(game.opened_file)
                       and open(game.opened_file).read().startswith("https://"),
                       "the browser was not asked to open a web page"), CHANGE_LIMIT)
    note("ok   quibbet_esHomeView: 'Besøk oss' opened %s" % open(game.opened_file).read().strip())

    visit_later_screens(game)

    # The chooser and back.
    game.press_to(HOME, "Spill", CHOOSER)
    dyr = game.find("Dyr", ROW_ROLES)
    if not dyr.description():
        raise Failure("chooseGame: the row 'Dyr' has no description (its second line)")
    game.press_to(CHOOSER, "Tilbake", HOME)

    # A game left by its back button, then a game lost, and a new round from the lost screen.
    game.press_to(HOME, "Spill", CHOOSER)
    game.press_to(CHOOSER, "Dyr", GAME)
    game.press_to(GAME, "Tilbake", CHOOSER)
    game.press_to(CHOOSER, "Dyr", GAME)
    lose_single_player(game)
    check_screen(game, LOST, "after the reveal of the lost word", REVEAL_LIMIT)
    game.press_to(LOST, "Ny runde", CHOOSER)

    # Lost again; the menu leads home.
    game.press_to(CHOOSER, "Dyr", GAME)
    lose_single_player(game)
    check_screen(game, LOST, "after the second lost word", REVEAL_LIMIT)
    game.press_to(LOST, "Meny", HOME)

    # Two players: the word entry and back.
    game.press_to(HOME, "To spillere", WORD_ENTRY)
    field_node = game.find("Ord", INPUT_ROLES)
    if field_node.role != "password text":
        raise Failure("zweispielerView: the word input is a %r, not a 'password text': the word "
                      "would be read aloud to the player who guesses it" % field_node.role)
    game.press_to(WORD_ENTRY, "Tilbake", HOME)

    # Round 1: player 1 types, player 2 solves.
    game.press_to(HOME, "To spillere", WORD_ENTRY)
    game.type_text(WORD_ENTRY, "Ord", "quizy")
    game.find("5 av 10 tegn")
    for role in ("text", "password text"):
        game.press(WORD_ENTRY, "Vis ordet")
        game.wait("zweispielerView: pressing 'Vis ordet'",
                  lambda: (any(n.name == "Ord" and n.role == role for n in game.nodes()),
                           "the input named 'Ord' is not a %r" % role), CHANGE_LIMIT)
    note("ok   zweispielerView: 'Vis ordet' shows and hides the word; the input stays 'Ord'")
    game.press_to(WORD_ENTRY, "Spill ordet", TWO_PLAYER_ROUND)
    def five_dashes():
        row = board_state(game)[0]
        return row == dashed("_ _ _ _ _"), "the word row reads %r, not %r" % (row, dashed("_ _ _ _ _"))
    game.wait("MultiplayerView: the word row of a five-letter word", five_dashes, CHANGE_LIMIT)
    play_known_word(game, [("Q", dashed("Q _ _ _ _"), "0 av 10 feil"), ("U", dashed("Q U _ _ _"), None),
                           ("I", dashed("Q U I _ _"), None), ("Z", dashed("Q U I Z _"), None)])
    game.press_to(TWO_PLAYER_ROUND, "Y", TWO_PLAYER_RESULT)

    # Round 2: player 2 types, player 1 loses.
    game.press_to(TWO_PLAYER_RESULT, "Ny runde",
                  Screen(**{**WORD_ENTRY.__dict__,
                            "texts": [t for t in WORD_ENTRY.texts if t != "Spiller 1"]
                            + ["Spiller 2"], "page": "Ordet skrive, Spiller 2"}))
    game.type_text(WORD_ENTRY, "Ord", "ab")
    second_round = Screen(**{**TWO_PLAYER_ROUND.__dict__,
                             "texts": ["Spiller 1", "Rund: 2", "0 av 10 feil", dashed("_ _")]})
    game.press_to(WORD_ENTRY, "Spill ordet", second_round)
    wrong = "CDEFGHJKLM"
    if play_known_word(game, [(k, dashed("_ _") if i < 9 else "A B", "%d av 10 feil" % (i + 1))
                           for i, k in enumerate(wrong)], lost_to=TWO_PLAYER_RESULT):
        note("ok   MultiplayerView: ten wrong letters read '10 av 10 feil', and the word 'A B'")
    check_screen(game, Screen(**{**TWO_PLAYER_RESULT.__dict__,
                                 "texts": ["Poeng Spiller 1: 0", "Poeng Spiller 2: 1",
                                           "Totalt runder: 2"]}),
                 "after the reveal of the lost word", REVEAL_LIMIT)
    game.press_to(TWO_PLAYER_RESULT, "Meny", HOME)

    # Round 3 of a new match: a word half guessed, then left by the back button.
    game.press_to(HOME, "To spillere", WORD_ENTRY)
    game.type_text(WORD_ENTRY, "Ord", "aby")
    game.press_to(WORD_ENTRY, "Spill ordet", TWO_PLAYER_ROUND)
    play_known_word(game, [("A", dashed("A _ _"), "0 av 10 feil"), ("B", dashed("A B _"), "0 av 10 feil")]
                    + [(k, dashed("A B _"), "%d av 10 feil" % (i + 1)) for i, k in enumerate("NOPRSTVWX")])
    game.press_to(TWO_PLAYER_ROUND, "Tilbake", HOME)

    # Every control that must be there was pressed somewhere and did what a tap does.
    never = ["%r on %s" % (b, s.name) for s in (HOME, CHOOSER, GAME, LOST, WORD_ENTRY,
                                               TWO_PLAYER_ROUND, TWO_PLAYER_RESULT)
             for b in s.buttons if (s.name, b) not in game.pressed
             and not (b in LETTERS and any((o, b) in game.pressed
                                           for o in (GAME.name, TWO_PLAYER_ROUND.name)))]
    if never:
        raise Failure("these controls were never pressed by this test: " + ", ".join(never))
    note("ok   every control was pressed through its action and did what a tap does")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    executable = os.path.abspath(sys.argv[1])

    def body(processes, folder, games):
        desktop = Desktop(processes, folder)
        games.append(Game(processes, desktop, executable, folder))
        walk(games[0])

    return run("a11y", OVERALL_LIMIT, body)


if __name__ == "__main__":
    sys.exit(main())
