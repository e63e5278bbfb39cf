// Published properties of the platform's own classes, in one place.
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CustomPanel.h"
#include "platform/forms/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/layout/Properties.h"
#include "platform/controls/StatusBar.h"

namespace {

using namespace prop;

// Starts the description of a class; the caller adds the properties and registers it. Create is
// filled in for creatable classes only and otherwise keeps its default. The choice is made at run
// time, so new T(owner) must compile even for a class passed with creatable false: an abstract T,
// or one without a constructor taking the owner, would not build.
template <class T>
TClassInfo ClassOf(const char* name, const char* parent, bool creatable = true)
{
    TClassInfo info;
    info.Name = name;
    info.Parent = parent;
    info.Type = typeid(T);
    if (creatable)
        info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    return info;
}

// One field of a control's font as a property of its own. It copies the present font, lets change
// set the field on the copy and assigns the whole back, so fields set by earlier Font lines
// survive. When change throws on a bad value, the control's font has not been touched yet.
template <class F>
TPropertyInfo FontProperty(const char* name, F change)
{
    return Custom<TControl>(name, [change](TControl* c, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        TFont font;
        font.Assign(c->Font());
        change(font, v, n);
        c->Font().Assign(font);
    });
}

// ExpectSet joins these values with a bitwise or into one byte, so each needs a bit of its own
// within eight bits.
const TEnumNames<TAnchorKind> kAnchorNames = {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
const TEnumNames<TAlign> kAlignNames = {{"alNone", alNone},   {"alTop", alTop},     {"alBottom", alBottom},
                                        {"alLeft", alLeft},   {"alRight", alRight}, {"alClient", alClient}};
// Joined as bits like the anchors, so the same rule holds: one separate bit for each style, within
// a byte.
const TEnumNames<TFontStyle> kFontStyleNames = {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
const TEnumNames<TBevelCut> kBevelNames = {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
const TEnumNames<TFormBorderStyle> kBorderNames = {{"bsNone", bsNone},         {"bsSingle", bsSingle},     {"bsSizeable", bsSizeable},
                                                   {"bsDialog", bsDialog},     {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};

// Registers the two bases of the visual classes. Both are marked as not creatable; other classes
// name them as parent.
void RegisterControl()
{
    TClassInfo info = ClassOf<TControl>("TControl", "TComponent", false);
    // Caption and Text end in the same setter, so if a layout stores both, the one applied later
    // wins. Font.Charset only has its value checked to be a name; nothing is stored from it, and a
    // number there is still an error.
    info.Properties = {
        Int<TControl, int>("Left", &TControl::SetLeft),
        Int<TControl, int>("Top", &TControl::SetTop),
        Int<TControl, int>("Width", &TControl::SetWidth),
        Int<TControl, int>("Height", &TControl::SetHeight),
        Bool<TControl>("Visible", &TControl::SetVisible),
        Bool<TControl>("Enabled", &TControl::SetEnabled),
        Set<TControl, TAnchors, TAnchorKind>("Anchors", &TControl::SetAnchors, kAnchorNames),
        Enum<TControl, TAlign>("Align", &TControl::SetAlign, kAlignNames),
        Color<TControl>("Color", &TControl::SetColor),
        Bool<TControl>("ParentColor", &TControl::SetParentColor),
        Bool<TControl>("ParentFont", &TControl::SetParentFont),
        Bool<TControl>("ShowHint", &TControl::SetShowHint),
        Bool<TControl>("ParentShowHint", &TControl::SetParentShowHint),
        Bool<TControl>("AutoSize", &TControl::SetAutoSize),
        Text<TControl>("Caption", &TControl::SetText),
        Text<TControl>("Text", &TControl::SetText),
        Event<TControl>("OnClick", &TControl::OnClick),
        Event<TControl>("OnDblClick", &TControl::OnDblClick),
        FontProperty("Font.Name", [](TFont& f, const TLayoutValue& v, const std::string& n) { f.Name = ExpectString(v, n); }),
        FontProperty("Font.Height", [](TFont& f, const TLayoutValue& v, const std::string& n) { f.Height = static_cast<int>(ExpectInt(v, n)); }),
        FontProperty("Font.Color", [](TFont& f, const TLayoutValue& v, const std::string& n) { f.Color = ExpectColor(v, n); }),
        FontProperty("Font.Style", [](TFont& f, const TLayoutValue& v, const std::string& n) {
            // ExpectSet returns the or-ed bits as a byte: [fsBold, fsItalic] becomes fsBold |
            // fsItalic, and an empty set becomes 0, which clears styles set before.
            f.Style = TFontStyles(ExpectSet(v, n, kFontStyleNames));
        }),
        FontProperty("Font.Charset", [](TFont&, const TLayoutValue& v, const std::string& n) { ExpectIdent(v, n); }),
        Custom<TControl>("Constraints.MinWidth", [](TControl* c, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
            // ExpectInt has already refused what does not fit in 32 bits, so the cast to int keeps
            // the number.
            c->Constraints().MinWidth = static_cast<int>(ExpectInt(v, n));
        }),
        Custom<TControl>("Constraints.MinHeight", [](TControl* c, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
            // Sets one field of the control's constraints in place and leaves MinWidth as it was,
            // so the two may come in either order or alone.
            c->Constraints().MinHeight = static_cast<int>(ExpectInt(v, n));
        }),
    };
    // The move gives the description away, so info must not be read after this; the next class
    // starts from a fresh one.
    ClassRegistry().Register(std::move(info));

    // Lists just what TWinControl adds. Position, caption, font and the click events stand under
    // TControl, which is named as its parent.
    TClassInfo win = ClassOf<TWinControl>("TWinControl", "TControl", false);
    win.Properties = {
        Int<TWinControl, int>("TabOrder", &TWinControl::SetTabOrder),
        Bool<TWinControl>("TabStop", &TWinControl::SetTabStop),
        Event<TWinControl>("OnEnter", &TWinControl::OnEnter),
        Event<TWinControl>("OnExit", &TWinControl::OnExit),
        Event<TWinControl>("OnResize", &TWinControl::OnResize),
    };
    ClassRegistry().Register(std::move(win));
}

// Registers the form, which unlike its bases is creatable. The client size is stored apart from
// the Width and Height listed under TControl and has its own setters.
void RegisterForm()
{
    TClassInfo info = ClassOf<TForm>("TForm", "TWinControl");
    // Menu differs from its neighbours: Ref notes only the target's name here, and SetMenu runs
    // later, so the menu may stand further down the layout than the form's own properties. An
    // unknown BorderStyle or Position is an error that lists the accepted names.
    info.Properties = {
        Custom<TForm>("ClientWidth", [](TForm* f, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
            f->SetClientWidth(static_cast<int>(ExpectInt(v, n)));
        }),
        Custom<TForm>("ClientHeight", [](TForm* f, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
            f->SetClientHeight(static_cast<int>(ExpectInt(v, n)));
        }),
        Enum<TForm, TFormBorderStyle>("BorderStyle", &TForm::SetBorderStyle, kBorderNames),
        Enum<TForm, TFormStyle>("FormStyle", &TForm::SetFormStyle, {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}),
        Enum<TForm, TPosition>("Position", &TForm::SetPosition,
                               {{"poDesigned", poDesigned}, {"poDefault", poDefault}, {"poDefaultPosOnly", poDefaultPosOnly},
                                {"poDefaultSizeOnly", poDefaultSizeOnly}, {"poScreenCenter", poScreenCenter},
                                {"poDesktopCenter", poDesktopCenter}, {"poMainFormCenter", poMainFormCenter},
                                {"poOwnerFormCenter", poOwnerFormCenter}}),
        Enum<TForm, TWindowState>("WindowState", &TForm::SetWindowState,
                                  {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}),
        Ref<TForm, TMainMenu>("Menu", &TForm::SetMenu),
        Bool<TForm>("AutoScroll", &TForm::SetAutoScroll),
        Bool<TForm>("KeyPreview", &TForm::SetKeyPreview),
        Int<TForm, int>("PixelsPerInch", &TForm::SetPixelsPerInch),
        Int<TForm, int>("TextHeight", &TForm::SetTextHeight),
        Event<TForm>("OnActivate", &TForm::OnActivate),
        Event<TForm>("OnDeactivate", &TForm::OnDeactivate),
        Event<TForm>("OnShow", &TForm::OnShow),
        Event<TForm>("OnHide", &TForm::OnHide),
        Event<TForm>("OnCreate", &TForm::OnCreate),
    };
    ClassRegistry().Register(std::move(info));
}

// Each class follows the same steps: ClassOf, the list of properties it adds, Register.
// TCustomPanel is the one here that is not creatable; it can still be named as parent by other
// classes.
void RegisterStandardControls()
{
    TClassInfo panel = ClassOf<TCustomPanel>("TCustomPanel", "TWinControl", false);
    // BorderStyle takes two names here, fewer than the form's property of the same name, so
    // bsDialog on a panel is refused with an error listing bsNone and bsSingle.
    panel.Properties = {
        Enum<TCustomPanel, TBevelCut>("BevelOuter", &TCustomPanel::SetBevelOuter, kBevelNames),
        Enum<TCustomPanel, TBevelCut>("BevelInner", &TCustomPanel::SetBevelInner, kBevelNames),
        Int<TCustomPanel, int>("BevelWidth", &TCustomPanel::SetBevelWidth),
        Int<TCustomPanel, int>("BorderWidth", &TCustomPanel::SetBorderWidth),
        Enum<TCustomPanel, TBorderStyle>("BorderStyle", &TCustomPanel::SetBorderStyle, {{"bsNone", bsNone}, {"bsSingle", bsSingle}}),
        Bool<TCustomPanel>("FullRepaint", &TCustomPanel::SetFullRepaint),
        Bool<TCustomPanel>("Ctl3D", &TCustomPanel::SetCtl3D),
        Bool<TCustomPanel>("ParentCtl3D", &TCustomPanel::SetParentCtl3D),
        Bool<TCustomPanel>("ParentBiDiMode", &TCustomPanel::SetParentBiDiMode),
    };
    ClassRegistry().Register(std::move(panel));

    // The parent is TControl and not TWinControl, so TabOrder, TabStop and the enter and exit
    // events are not among the properties of a label or its parents.
    TClassInfo label = ClassOf<TLabel>("TLabel", "TControl");
    label.Properties = {
        Enum<TLabel, TAlignment>("Alignment", &TLabel::SetAlignment,
                                 {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}}),
        Bool<TLabel>("Transparent", &TLabel::SetTransparent),
        Bool<TLabel>("WordWrap", &TLabel::SetWordWrap),
    };
    ClassRegistry().Register(std::move(label));

    TClassInfo combo = ClassOf<TComboBox>("TComboBox", "TWinControl");
    // ItemIndex is a position in Items. TextLines translates each line where it stands, so a
    // stored index means the same entry in every language.
    combo.Properties = {
        Enum<TComboBox, TComboBoxStyle>("Style", &TComboBox::SetStyle,
                                        {{"csDropDown", csDropDown}, {"csSimple", csSimple}, {"csDropDownList", csDropDownList}}),
        Int<TComboBox, int>("ItemHeight", &TComboBox::SetItemHeight),
        Int<TComboBox, int>("DropDownCount", &TComboBox::SetDropDownCount),
        TextLines<TComboBox>("Items.Strings", &TComboBox::Items),
        Int<TComboBox, int>("ItemIndex", &TComboBox::SetItemIndex),
        Custom<TComboBox>("OnChange", [](TComboBox* c, const TLayoutValue& v, TLayoutLoader& l, const std::string& n) {
            // The stored value is the name of a handler. ExpectIdent refuses a number or a quoted
            // string before the loader is asked for the handler itself.
            c->OnChange = l.Handler<TNotifyEvent>(ExpectIdent(v, n), v.Line);
        }),
    };
    ClassRegistry().Register(std::move(combo));

    TClassInfo button = ClassOf<TButton>("TButton", "TWinControl");
    // A button's Caption and OnClick come from TControl's list, two steps up its parents.
    button.Properties = {Bool<TButton>("Default", &TButton::SetDefault), Bool<TButton>("Cancel", &TButton::SetCancel)};
    ClassRegistry().Register(std::move(button));

    TClassInfo memo = ClassOf<TMemo>("TMemo", "TWinControl");
    // Lines.Strings is translated line by line. Blank lines pass through unchanged, so the memo
    // keeps its number of lines and its paragraph breaks.
    memo.Properties = {
        TextLines<TMemo>("Lines.Strings", &TMemo::Lines),
        Bool<TMemo>("ReadOnly", &TMemo::SetReadOnly),
        Bool<TMemo>("WordWrap", &TMemo::SetWordWrap),
        Enum<TMemo, TScrollStyle>("ScrollBars", &TMemo::SetScrollBars,
                                  {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}}),
    };
    ClassRegistry().Register(std::move(memo));

    // A status bar adds no properties of its own, so the bare description is registered as it
    // stands.
    ClassRegistry().Register(ClassOf<TStatusBar>("TStatusBar", "TWinControl"));
}

// Menu classes descend from TComponent and not TControl, so Caption, Enabled, Visible and OnClick
// have to be listed again here, bound to the menu item's own members.
void RegisterMenus()
{
    // This is the class the form's Menu property asks for; a reference to a component of another
    // class is refused when Ref resolves it.
    ClassRegistry().Register(ClassOf<TMainMenu>("TMainMenu", "TComponent"));
    TClassInfo item = ClassOf<TMenuItem>("TMenuItem", "TComponent");
    item.Properties = {
        Custom<TMenuItem>("Caption", [](TMenuItem* item, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
            // Text would pass on the translation alone; a menu item is given the English as well.
            // For an item named OpenItem storing "Open", Translated asks for "Open" with
            // OpenItem.Caption as disambiguation, so the item must have its name before its
            // caption is applied.
            const std::string english = ExpectString(v, n);
            item->SetTranslatedCaption(english, Translated(item, loader, n, english));
        }),
        Bool<TMenuItem>("Checked", &TMenuItem::SetChecked),
        Bool<TMenuItem>("Enabled", &TMenuItem::SetEnabled),
        Bool<TMenuItem>("Visible", &TMenuItem::SetVisible),
        Custom<TMenuItem>("OnClick", [](TMenuItem* m, const TLayoutValue& v, TLayoutLoader& l, const std::string& n) {
            m->OnClick = l.Handler<TNotifyEvent>(ExpectIdent(v, n), v.Line);
        }),
    };
    ClassRegistry().Register(std::move(item));
}

} // namespace

// Fills the class registry, base classes before those that name them as parent. Repeated calls
// return at once, so each caller that needs the classes may call it. The flag is a plain bool
// without a lock, so the calls belong on one thread.
void RegisterPlatformClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a registration that throws is not repeated by a later call.
    done = true;
    // TComponent goes first because every other class registered here reaches it through its
    // parents.
    TClassInfo component = ClassOf<TComponent>("TComponent", "", false);
    component.Properties = {Custom<TComponent>("Tag", [](TComponent* c, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        // The tag is pointer-sized, but ExpectInt limits a stored one to signed 32 bits:
        // 3000000000 is refused, also where intptr_t could hold it.
        c->SetTag(static_cast<intptr_t>(ExpectInt(v, n)));
    })};
    ClassRegistry().Register(std::move(component));
    RegisterControl();
    RegisterForm();
    RegisterStandardControls();
    RegisterMenus();
}
