#!/usr/bin/python3
"""Reads and drives a running program's windows through AT-SPI, as a screen
reader does (Debian's python3-pyatspi).

  screen_reader.py names APP                  every object: role, a tab, name; one a line
  screen_reader.py actions APP ROLE NAME      the object's actions, one a line
  screen_reader.py do APP ROLE NAME ACTION    does the object's action
  screen_reader.py read APP ROLE NAME         the object's text (its value when it has no text)
  screen_reader.py labelled APP LABEL         the name of the object the label LABEL labels
  screen_reader.py events APP SECONDS         the object events of APP for SECONDS: role,
                                              name, event type and its first detail, one a
                                              line; prints "listening" first, once the events
                                              are asked for
  screen_reader.py choose APP ROLE NAME ACTION SECONDS
                                              waits at most SECONDS for the object to take the
                                              focus (a menu's item, as the keys move to it),
                                              then does its action; prints "listening" first

An object is found by its role name ("push button") and its name. Exits 1
when the program, the object or the action is not there.
"""

import sys

import pyatspi
from gi.repository import GLib


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    sys.exit(f"no program {name} on the accessibility bus")


def objects(node, depth=0):
    if depth > 12:
        return
    for child in node:
        if child is None:
            continue
        yield child
        yield from objects(child, depth + 1)


def find(app, role, name):
    for node in objects(app):
        if node.getRoleName() == role and node.name == name:
            return node
    sys.exit(f'no {role} "{name}"')


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(node, name):
    names = action_names(node)
    if name not in names:
        sys.exit(f'"{node.name}" has no action {name}, only {names}')
    if not node.queryAction().doAction(names.index(name)):
        sys.exit(f'"{node.name}" refused {name}')


def read(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return f"{node.queryValue().currentValue:g}"


def labelled(app, label):
    node = find(app, "label", label)
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            return relation.getTarget(0).name
    sys.exit(f'"{label}" labels nothing')


def listen(heard, kinds, seconds):
    """Calls heard with each event of the kinds for the seconds, or until it
    returns True; returns whether it did."""
    done = []

    def on_event(event):
        if not done and heard(event):
            done.append(True)
            pyatspi.Registry.stop()

    def listening():
        print("listening", flush=True)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_event, *kinds)
    # The program learns of the listener from the registry: a moment for that.
    GLib.timeout_add(500, listening)
    GLib.timeout_add(500 + int(float(seconds) * 1000), stop)
    pyatspi.Registry.start()
    return bool(done)


def of_program(event, app_name):
    source = event.source
    return source is not None and source.getApplication().name == app_name


def events(app_name, seconds):
    def heard(event):
        if of_program(event, app_name):
            source = event.source
            fields = (source.getRoleName(), source.name, event.type, str(event.detail1))
            print("\t".join(fields), flush=True)
        return False

    kinds = [
        "object:property-change",
        "object:text-changed",
        "object:value-changed",
        "object:state-changed",
        "object:visible-data-changed",
        "object:text-caret-moved",
    ]
    listen(heard, kinds, seconds)


def choose(app_name, role, name, action, seconds):
    def heard(event):
        source = event.source
        if not of_program(event, app_name) or event.detail1 != 1:
            return False
        if source.getRoleName() != role or source.name != name:
            return False
        do(source, action)
        return True

    if not listen(heard, ["object:state-changed:focused"], seconds):
        sys.exit(f'no {role} "{name}" took the focus')


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    command, app_name, rest = argv[1], argv[2], argv[3:]
    if command == "events" and len(rest) == 1:
        application(app_name)
        events(app_name, rest[0])
        return
    if command == "choose" and len(rest) == 4:
        application(app_name)
        choose(app_name, *rest)
        return
    app = application(app_name)
    if command == "names" and not rest:
        for node in objects(app):
            print(f"{node.getRoleName()}\t{node.name}")
    elif command == "actions" and len(rest) == 2:
        print("\n".join(action_names(find(app, *rest))))
    elif command == "do" and len(rest) == 3:
        do(find(app, rest[0], rest[1]), rest[2])
    elif command == "read" and len(rest) == 2:
        print(read(find(app, *rest)))
    elif command == "labelled" and len(rest) == 1:
        print(labelled(app, rest[0]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
