// The decimal separator comes from the user's locale. The locales are compiled
// into a temporary directory with localedef, so the test does not depend on
// what the machine has installed; without localedef those cases are skipped.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include "tests/core/cli/CompiledLocale.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/NumberFormat.h"
#include "textfiles/ParseNumber.h"

// newlocale in glibc (2.36 at least) does not free the search path it builds
// from LOCPATH. Only these tests set LOCPATH, so under the leak checker the
// allocations made while it is set are not tracked.
#if defined(__SANITIZE_ADDRESS__)
#define FLUVANE_HAS_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLUVANE_HAS_LEAK_CHECKER 1
#endif
#endif

#ifdef FLUVANE_HAS_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace fluvane {
namespace {

void PauseLeakTracking() {
#ifdef FLUVANE_HAS_LEAK_CHECKER
    __lsan_disable();
#endif
}

void ResumeLeakTracking() {
#ifdef FLUVANE_HAS_LEAK_CHECKER
    __lsan_enable();
#endif
}

namespace fs = std::filesystem;

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentGuard() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class LocaleSeparator : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        localeDirectory_ = fs::temp_directory_path() / ("fluvane-locales-" + std::to_string(getpid()));
        fs::create_directories(localeDirectory_);
    }
    static void TearDownTestSuite() { fs::remove_all(localeDirectory_); }

    // Compiles the locale on first use (about a second each).
    static bool Compiled(const std::string& name) { return fluvane::testing::CompileUtf8Locale(localeDirectory_, name); }

    // Sets the environment only; a skipped test leaves it as it was.
    bool UseLocale(const std::string& name) {
        if (!Compiled(name)) return false;
        if (!leakTrackingPaused_) PauseLeakTracking();
        leakTrackingPaused_ = true;
        setenv("LOCPATH", localeDirectory_.c_str(), 1);
        setenv("LC_ALL", (name + ".UTF-8").c_str(), 1);
        return true;
    }

    EnvironmentGuard locpath_{"LOCPATH"};
    EnvironmentGuard lcAll_{"LC_ALL"};
    EnvironmentGuard lcNumeric_{"LC_NUMERIC"};
    EnvironmentGuard lang_{"LANG"};
    char savedSeparator_ = ProgramDecimalSeparator();
    bool leakTrackingPaused_ = false;

    void TearDown() override {
        SetProgramDecimalSeparator(savedSeparator_);
        if (leakTrackingPaused_) ResumeLeakTracking();
    }

    static inline fs::path localeDirectory_;
};

TEST_F(LocaleSeparator, IsThePointInTheCLocale) {
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

TEST_F(LocaleSeparator, IsThePointWhenTheLocaleCannotBeHad) {
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

// This locale's separator is a two-byte character, which one char cannot hold.
TEST_F(LocaleSeparator, IsThePointWhenTheLocalesSeparatorIsLongerThanOneByte) {
    if (!UseLocale("ps_AF")) GTEST_SKIP() << "localedef could not build ps_AF";
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    ASSERT_NE(locale, static_cast<locale_t>(nullptr));
    EXPECT_GT(std::string(nl_langinfo_l(RADIXCHAR, locale)).size(), 1u);
    freelocale(locale);
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

// One test for the comma locale, because compiling it takes a second. Asking for
// the separator must not switch the process's own locale either, which would
// change how the C library writes numbers everywhere else.
TEST_F(LocaleSeparator, FollowsACommaLocaleWithoutTouchingTheProcessLocale) {
    if (!UseLocale("de_DE")) GTEST_SKIP() << "localedef could not build de_DE";
    std::string processLocale = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
    RefreshDecimalSeparator();
    EXPECT_EQ(ProgramDecimalSeparator(), ',');
    EXPECT_EQ(FormatFixed(0.0254, 8, 4, ProgramDecimalSeparator()), "0,0254");
    EXPECT_EQ(ParseNumber("0,0254", ProgramDecimalSeparator()), 0.0254L);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
    EXPECT_EQ(std::localeconv()->decimal_point, std::string("."));

    setenv("LC_ALL", "C", 1);
    RefreshDecimalSeparator();
    EXPECT_EQ(ProgramDecimalSeparator(), '.');
}

}  // namespace
}  // namespace fluvane
