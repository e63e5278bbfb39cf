# What a screen reader hears from the guide: writes one line per AT-SPI event that Orca acts on
# (focus, focused and checked state changes), as "kind|role|name|detail|value", until killed.
# The value is an option list's chosen option (the text of its entry).
import sys
import pyatspi

out = open(sys.argv[1], "w", buffering=1)


def value_of(node):
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and child.getRoleName() in ("text", "entry"):
                text = child.queryText()
                return text.getText(0, text.characterCount)
    except Exception:
        pass
    return ""


def heard(event):
    try:
        source = event.source
        if source is None or source.getApplication().name != "setup-guide":
            return
        # Listened to only so that the names read below are the new ones, as Orca's are.
        if event.type.startswith("object:property-change"):
            return
        role = source.getRoleName()
        value = value_of(source) if role == "combo box" else ""
        out.write("%s|%s|%s|%d|%s\n" % (event.type, role, source.name, event.detail1, value))
    except Exception as e:  # an object gone while its event was on the way
        out.write("error|%s\n" % e)


pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed:focused",
                                       "object:state-changed:checked", "object:property-change:accessible-name")
pyatspi.Registry.start()
