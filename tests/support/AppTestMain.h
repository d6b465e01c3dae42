// The main of a QtTest program that builds windows or the application: a scratch home first, then the
// QApplication, then the test object.
#pragma once

#include "TestHome.h"

#include <QApplication>
#include <QTest>

#include <type_traits>

// platform: set before the application when the test needs a particular one (the ctest environment
// gives the others offscreen). A test class constructible from the home is given it.
template <class TTest> int RunAppTest(int argc, char* argv[], const char* platform = nullptr)
{
    const CTestHome home; // before the application: Qt reads its folders once per process
    if (platform)
        qputenv("QT_QPA_PLATFORM", platform); // the home's environment is for child processes only
    // The program's own name only: test names on the command line must not reach the application,
    // which would take them for a picture to open.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    if constexpr (std::is_constructible_v<TTest, const CTestHome&>) {
        TTest test(home);
        return QTest::qExec(&test, argc, argv);
    } else {
        TTest test;
        return QTest::qExec(&test, argc, argv);
    }
}

#define GLIM_APP_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        return RunAppTest<TestClass>(argc, argv);                                                            \
    }
