#pragma once

#include "Core/Services/KeychainService.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The secret service of the test run (./test.sh starts gnome-keyring in a
// private D-Bus session) and the command-line tools to look into it.

// Runs a program and returns its standard output.
QByteArray runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {});

// dbus-send on the session bus, with --print-reply.
QByteArray dbusCall(const QString &destination, const QString &path, const QString &method,
                    const QStringList &arguments);

// Whether a secret service answers on the session bus.
bool secretServiceAnswers();

// A keychain service of this test process alone: the program's own items,
// which other test programs read, stay untouched.
const KeychainService &testRunKeychain();

// Whether this run promised a secret service: ./test.sh starts one and says
// so (KESTRUNE_SECRET_SERVICE_REQUIRED=1), and so does a CI run ($CI set).
bool secretServiceRequired();

// Skips a test that needs the secret service when none answers, and fails
// it where one was promised: a CI run without a keyring must not pass.
#define REQUIRE_SECRET_SERVICE()                                                                   \
    do {                                                                                           \
        if (!secretServiceAnswers()) {                                                             \
            if (secretServiceRequired())                                                           \
                QFAIL("No secret service answers on the session bus, although this run needs "     \
                      "one (./test.sh or CI).");                                                   \
            QSKIP("No secret service answers on the session bus. ./test.sh runs the tests with "  \
                  "an unlocked gnome-keyring in a private D-Bus session.");                        \
        }                                                                                          \
    } while (false)
