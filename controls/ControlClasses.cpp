// Published properties of the program's own components, in one place.
#include <cstring>

#include "controls/SetupCtrls.h"
#include "platform/graphics/Graphic.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Picture.h"
#include "platform/layout/Properties.h"

namespace {

using namespace prop;

// Builds the registry entry for a class a layout can instantiate; T needs a constructor that takes
// its owner. The parent is plain text, so the compiler does not check it, and it need not be T's
// direct C++ base: TBoardHighlight derives from TGraphicControl but is entered under TControl.
// Properties stays empty for the caller to fill before registering.
template <class T>
TClassInfo ClassOf(const char* name, const char* parent)
{
    TClassInfo info;
    info.Name = name;
    info.Parent = parent;
    info.Type = typeid(T);
    // Captures nothing, so the entry can create objects long after this function has returned.
    info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    return info;
}

// These strings are the spellings a layout uses for the enumerators, so changing one changes which
// layouts can be read.
const TEnumNames<TOrientationType> kOrientationNames = {{"otUp", otUp}, {"otDown", otDown}, {"otLeft", otLeft}, {"otRight", otRight}};
const TEnumNames<TBorderStyle> kJumperBorderNames = {{"bsNone", bsNone}, {"bsSingle", bsSingle}};
// Names the single members of a set, for FinalAnchors below.
const TEnumNames<TAnchorKind> kAnchorNames = {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};

// The picture container's stored form (see ReadStoredGraphic), often decoded ahead of the layout.
void ReadPictureData(TBoardImage* image, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n)
{
    // Checked first, because Bytes is only meaningful for a binary value.
    if (v.kind != TLayoutValue::Binary)
        Fail(v, n, "binary data in braces");
    // Decoding and handing over the graphic both sit inside the try, so a failure in either is
    // reported with the line of the value.
    try {
        std::unique_ptr<TGraphic> graphic = loader.TakePreparedGraphic(v);
        // Null means no graphic was decoded ahead for this value, so it is decoded here.
        if (!graphic)
            graphic = ReadStoredGraphic(v.Bytes);
        image->Picture()->SetGraphic(std::move(graphic));
    } catch (const std::exception& e) {
        // Only the message is carried over; the original exception type is lost to callers.
        throw ELayoutError(v.Line, e.what());
    }
}

void RegisterBoardView()
{
    TClassInfo image = ClassOf<TBoardImage>("TBoardImage", "TCustomPanel");
    // First is typed as the interface IBoardCircle, which keeps the board image independent of the
    // concrete circle class.
    image.Properties = {
        Ref<TBoardImage, IBoardCircle>("First", &TBoardImage::SetFirst),
        Ref<TBoardImage, TMainMenu>("Menu", &TBoardImage::SetMenu),
        Bool<TBoardImage>("CenterOnForm", &TBoardImage::SetCenterOnForm),
        Bool<TBoardImage>("Scale", &TBoardImage::SetScale),
        Bool<TBoardImage>("Center", &TBoardImage::SetCenter),
        Bool<TBoardImage>("Stretch", &TBoardImage::SetStretch),
        Bool<TBoardImage>("Transparent", &TBoardImage::SetTransparent),
        Custom<TBoardImage>("Picture.Data", ReadPictureData),
    };
    // The entry is moved into the registry, so the local must not be used after this.
    ClassRegistry().Register(std::move(image));

    TClassInfo circle = ClassOf<TBoardHighlight>("TBoardHighlight", "TControl");
    // SetRadioPanel compares this circle's title and kind with those of its siblings, so its
    // outcome depends on the values already set when the reference is assigned.
    circle.Properties = {
        Bool<TBoardHighlight>("CreatePopup", &TBoardHighlight::SetCreatePopup),
        Enum<TBoardHighlight, THighlightType>("HighlightType", &TBoardHighlight::SetHighlightType,
                                              {{"htOptions", htOptions}, {"htSettings", htSettings}, {"htCalibration", htCalibration}}),
        Ref<TBoardHighlight, TRadioPanel>("RadioPanel", &TBoardHighlight::SetRadioPanel),
        Text<TBoardHighlight>("Title", &TBoardHighlight::SetTitle),
    };
    ClassRegistry().Register(std::move(circle));

    TClassInfo panel = ClassOf<TRadioPanel>("TRadioPanel", "TCustomPanel");
    panel.Properties = {
        Bool<TRadioPanel>("RadioEnabled", &TRadioPanel::SetRadioEnabled),
        TextLines<TRadioPanel>("Lines.Strings", &TRadioPanel::Lines),
        Int<TRadioPanel, int>("MemoHeight", &TRadioPanel::SetMemoHeight),
        Set<TRadioPanel, TAnchors, TAnchorKind>("FinalAnchors", &TRadioPanel::SetFinalAnchors, kAnchorNames),
        Event<TRadioPanel>("OnRadioChange", &TRadioPanel::OnRadioChange),
        Event<TRadioPanel>("OnActivate", &TRadioPanel::OnActivate),
        Event<TRadioPanel>("OnDeactivate", &TRadioPanel::OnDeactivate),
    };
    ClassRegistry().Register(std::move(panel));
}

void RegisterJumpers()
{
    // Filled by hand instead of through ClassOf, which leaves Create unset: this entry only
    // carries the properties that both jumper classes share through their parent name.
    TClassInfo base;
    base.Name = "TJumperBase";
    base.Parent = "TControl";
    base.Type = typeid(TJumperBase);
    base.Properties = {
        Color<TJumperBase>("BaseColor", &TJumperBase::SetBaseColor),
        Color<TJumperBase>("PinColor", &TJumperBase::SetPinColor),
        Color<TJumperBase>("JumperColor", &TJumperBase::SetJumperColor),
        Enum<TJumperBase, TOrientationType>("Orientation", &TJumperBase::SetOrientation, kOrientationNames),
        Enum<TJumperBase, TBorderStyle>("BorderStyle", &TJumperBase::SetBorderStyle, kJumperBorderNames),
    };
    ClassRegistry().Register(std::move(base));

    // Registered after TJumperBase, which it names as parent, and adds only what a two-pin jumper
    // has beyond it.
    TClassInfo two = ClassOf<TTwoJumper>("TTwoJumper", "TJumperBase");
    two.Properties = {Bool<TTwoJumper>("Closed", &TTwoJumper::SetClosed)};
    ClassRegistry().Register(std::move(two));

    TClassInfo three = ClassOf<TThreeJumper>("TThreeJumper", "TJumperBase");
    three.Properties = {
        Enum<TThreeJumper, TJumperState>("JumperState", &TThreeJumper::SetJumperState,
                                         {{"jsOpen", jsOpen}, {"jsLeft", jsLeft}, {"jsRight", jsRight}}),
        Bool<TThreeJumper>("AllowOpen", &TThreeJumper::SetAllowOpen),
    };
    ClassRegistry().Register(std::move(three));
}

// A count the supporter keeps in one byte: out of range is a layout error, never a wrapped value.
TPropertyInfo ByteSetting(const char* name, void (TSetupSupporter::*set)(uint8_t))
{
    // The setter is captured by value, since the lambda outlives this call.
    return Custom<TSetupSupporter>(name, [set](TSetupSupporter* s, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        const int64_t value = ExpectInt(v, n);
        // Tested on the 64-bit value before narrowing: a cast alone would turn 256 into 0 and -1
        // into 255. Both ends, 0 and 255, are accepted.
        if (value < 0 || value > 255)
            throw ELayoutError(v.Line, "property " + n + " takes 0 to 255");
        (s->*set)(static_cast<uint8_t>(value));
    });
}

void RegisterSupporter()
{
    TClassInfo info = ClassOf<TSetupSupporter>("TSetupSupporter", "TComponent");
    info.Properties = {
        String<TSetupSupporter>("CompanyName", &TSetupSupporter::SetCompanyName),
        String<TSetupSupporter>("CardNameA", &TSetupSupporter::SetCardNameA),
        String<TSetupSupporter>("CardNameB", &TSetupSupporter::SetCardNameB),
        Bool<TSetupSupporter>("UseCardNameB", &TSetupSupporter::SetUseCardNameB),
        Custom<TSetupSupporter>("CallHow", [](TSetupSupporter* s, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
            // Needs the loader and the property name for Translated, which a plain String entry
            // has no place for.
            s->SetCallHow(Translated(s, loader, n, ExpectString(v, n)));
        }),
        Bool<TSetupSupporter>("MultiPort", &TSetupSupporter::SetMultiPort),
        ByteSetting("Channels", &TSetupSupporter::SetChannels),
        Bool<TSetupSupporter>("ChangeButtons", &TSetupSupporter::SetChangeButtons),
        Bool<TSetupSupporter>("bSeries", &TSetupSupporter::SetbSeries),
        Custom<TSetupSupporter>("OnBeginCalib", [](TSetupSupporter* s, const TLayoutValue& v, TLayoutLoader& l, const std::string& n) {
            // The layout holds a handler's name, not code: it must be an identifier, and the
            // loader turns it into the event, with the line at hand for its errors.
            s->SetOnBeginCalib(l.Handler<TNotifyEvent>(ExpectIdent(v, n), v.Line));
        }),
        TypedEvent<TSetupSupporter, TPCIEvent>("OnGetCardString", &TSetupSupporter::OnGetCardString),
        TypedEvent<TSetupSupporter, TCalibEvent>("OnGetCalibString", &TSetupSupporter::OnGetCalibString),
        Event<TSetupSupporter>("OnStopButtonClick", &TSetupSupporter::OnStopButtonClick),
        Event<TSetupSupporter>("OnStartButtonClick", &TSetupSupporter::OnStartButtonClick),
    };
    ClassRegistry().Register(std::move(info));
}

} // namespace

void RegisterSetupControls()
{
    static bool done = false;
    // Later calls do nothing, so any code that needs the classes may call this first.
    if (done)
        return;
    // Set before the work starts, so a nested call returns at once instead of registering twice.
    done = true;
    // Platform classes go first, because the entries that follow name platform parents such as
    // TControl and TCustomPanel.
    RegisterPlatformClasses();
    RegisterBoardView();
    RegisterJumpers();
    RegisterSupporter();
}
