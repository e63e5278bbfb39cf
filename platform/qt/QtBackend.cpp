/*
 * Gathers the Qt versions of the platform's services into one backend object, which the program
 * uses through the IBackend interfaces. Some services are members that live as long as the
 * backend; others, such as the timers and the screen, come from functions elsewhere. QtBackend
 * builds the object on its first call and only returns it; it does not install it.
 */
#include "platform/qt/QtBackend.h"

#include "platform/controls/HandleFactory.h"
#include "platform/core/Backend.h"
#include "platform/core/Translation.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/qt/QtAccessibleBridge.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/Translations.h"

#include <QCoreApplication>

namespace {

// Each method passes its control on to the free function of the same name. The leading :: matters:
// without it the name would find the method itself, which would call itself without end.
class TQtHandleFactory : public IHandleFactory {
public:
    std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control) override
    {
        return ::CreateControlHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form) override { return ::CreateFormHandle(form); }
    std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control) override
    {
        return ::CreateComboBoxHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control) override
    {
        return ::CreateButtonHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control) override { return ::CreateMemoHandle(control); }
    std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control) override
    {
        return ::CreateRichEditHandle(control);
    }
};

// The translators LoadTranslations installed; the English source where none has the text.
class TQtTranslator : public ITranslator {
public:
    std::string Translate(std::string_view context, std::string_view source, std::string_view disambiguation) override
    {
        // A string_view need not end in a null character, while Qt expects C strings, so the texts
        // are copied first and the copies last for the whole call.
        const std::string c(context), s(source), d(disambiguation);
        // Translators hang on the application object, so before it exists
        // QCoreApplication::translate could only give the source text back; a separate lookup
        // serves that time. An empty disambiguation is passed as null, which means none.
        if (QCoreApplication::instance() == nullptr)
            return TranslateBeforeStart(c.c_str(), s.c_str(), d.empty() ? nullptr : d.c_str());
        return QCoreApplication::translate(c.c_str(), s.c_str(), d.empty() ? nullptr : d.c_str()).toStdString();
    }
    // An empty language name counts as no translation.
    bool Translates() override { return !LoadedLanguage().empty(); }
};

// The getters return references to shared objects: callers neither own nor delete them.
class TQtBackend : public IBackend {
public:
    std::string Name() const override { return "Qt"; }
    IHandleFactory& Handles() override { return FHandles; }
    IAccessibleBridge& Accessibility() override { return FAccessibility; }
    IEventLoop& Loop() override { return FLoop; }
    ITimerService& Timers() override { return QtTimers(); }
    IScreenService& Screen() override { return QtScreen(); }
    ICursorService& Cursor() override { return QtCursor(); }
    IMessageBoxService& MessageBoxes() override { return QtMessageBoxes(); }
    IErrorDisplay& Errors() override { return QtErrors(); }
    // Libraries by plain name through the system's search order; the toolkit adds nothing here.
    IDynamicLibraryService& Libraries() override { return FLibraries; }
    IResourceReader& Resources() override { return FResources; }
    ITextRenderer& Text() override { return FText; }
    IApplicationToolkit& Application() override { return FApplication; }
    ISheetPrinter& Printer() override { return FPrinter; }
    ITranslator& Translator() override { return FTranslator; }

private:
    TQtHandleFactory FHandles;
    // Before the application toolkit, whose start-up installs it.
    TQtAccessibleBridge FAccessibility;
    TQtEventLoop FLoop;
    TSystemDynamicLibraries FLibraries;
    TQtResources FResources;
    TQtTextRenderer FText;
    // Members are built in the order of their declaration and destroyed in reverse, so the bridge
    // handed over here already exists and outlives the toolkit. Moving FAccessibility below this
    // line would break both.
    TQtApplicationToolkit FApplication{FAccessibility};
    TQtSheetPrinter FPrinter;
    TQtTranslator FTranslator;
};

} // namespace

IBackend& QtBackend()
{
    // Built once, on the first call, even if several threads arrive together, and kept until the
    // program ends, so the reference stays good until then.
    static TQtBackend backend;
    return backend;
}
