#include <gtest/gtest.h>

#include <dlfcn.h>
#include <gnu/libc-version.h>

#include <cstring>
#include <string>

#include "platform/os/DynamicLibrary.h"

namespace {

// Names that would load something if passed on to the loader: a real library by path, the fake
// driver by path, and the empty name (the main program).
std::string LibcPath()
{
    Dl_info info{};
    // A function no sanitizer intercepts, so that it is libc's own and not a stand-in in the program.
    dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &info);
    return info.dli_fname != nullptr ? info.dli_fname : "";
}

TEST(DynamicLibraryTest, RefusesAnythingButAPlainFileName)
{
    TSystemDynamicLibraries libraries;
    const std::string libc = LibcPath();
    ASSERT_EQ(libc.front(), '/');
    ASSERT_NE(dlopen(libc.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the path itself is loadable";

    for (const std::string& name : {libc, std::string(FAKE_DRIVER_ROOT) + "/complete/KORDRV.dll",
             std::string("./KORDRV.dll"), std::string("complete/KORDRV.dll"), std::string(""),
             std::string("libc.so.6\0/x", 12)}) {
        EXPECT_EQ(libraries.Load(name), nullptr) << name;
        EXPECT_FALSE(IsPlainLibraryName(name)) << name;
    }
}

TEST(DynamicLibraryTest, LoadsByPlainNameAndLooksUpSymbols)
{
    TSystemDynamicLibraries libraries;
    void* libc = libraries.Load("libc.so.6");
    ASSERT_NE(libc, nullptr);

    EXPECT_EQ(libraries.Symbol(libc, "strlen"), dlsym(libc, "strlen"));
    EXPECT_NE(libraries.Symbol(libc, "strlen"), nullptr);
    EXPECT_EQ(libraries.Symbol(libc, "NoSuchEntryPoint"), nullptr);
    // A missing library has no symbols, not those of the whole process.
    EXPECT_EQ(libraries.Symbol(nullptr, "strlen"), nullptr);
    EXPECT_EQ(libraries.Load("KORDRV.dll"), nullptr) << "not on this test's search path";
}

TEST(DynamicLibraryTest, AScopedLoaderIsUsedWhileItsScopeLastsThenThePreviousOne)
{
    IDynamicLibraryService& backend = DynamicLibraries();
    TSystemDynamicLibraries outer, inner;
    {
        TLibraryLoaderScope outerScope(outer);
        EXPECT_EQ(&DynamicLibraries(), &outer);
        {
            TLibraryLoaderScope innerScope(inner);
            EXPECT_EQ(&DynamicLibraries(), &inner);
        }
        EXPECT_EQ(&DynamicLibraries(), &outer);
    }
    EXPECT_EQ(&DynamicLibraries(), &backend);
}

} // namespace
