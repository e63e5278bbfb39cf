# Prints the option list's chosen option and every circle's pressed or checked state, from the
# accessibility tree: "list <name>: <value>" and "circle <name>: pressed|checked|released".
import sys
import pyatspi

want = sys.argv[1]


def walk(node, depth):
    if node is None or depth > 14:
        return
    try:
        role = node.getRoleName()
        if role == "combo box" and node.name == want and node.getState().contains(pyatspi.STATE_SHOWING):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None and child.getRoleName() in ("text", "entry"):
                    t = child.queryText()
                    print("list %s: %s" % (node.name, t.getText(0, t.characterCount)))
        if role == "push button" and node.name.startswith(want):
            s = node.getState()
            state = "pressed" if s.contains(pyatspi.STATE_PRESSED) else (
                "checked" if s.contains(pyatspi.STATE_CHECKED) else "released")
            print("circle %s: %s" % (node.name, state))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception as e:
        print("error %s" % e)


desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == "setup-guide":
        walk(app, 0)
