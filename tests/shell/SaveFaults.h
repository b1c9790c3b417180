// A fixture for the saves of both windows when the file cannot be written: each save, ready to write a known record.
#pragma once

#include "MapScriptExample.h"
#include "WindowTest.h"

#include "shell/FileDialog.h"
#include "shell/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>
#include <vector>

class SaveFaults : public WindowTest {
protected:
    struct Save {
        const char* name;
        // Fills the window and shows its text; a non-empty text goes into one field, as typed.
        void (*prepare)(const QString& typed);
        void (*press)();
        // What the file holds after a good save of the prepared window, without the final CR LF.
        std::string written;
    };

    static void prepareMain(const QString& typed)
    {
        windows().show(WindowId::MapGsc);
        if (!typed.isEmpty())
            control<QLineEdit>(WindowId::MapGsc, "txtPath")->setText(typed);
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    }
    static void pressMain() { trigger(WindowId::MapGsc, "mnuSave"); }

    static void prepareArena(const QString& typed)
    {
        windows().show(WindowId::MapGsc);
        trigger(WindowId::MapGsc, "mnuArena");
        control<QLineEdit>(WindowId::Arena, "txtMap")->setText(QStringLiteral("mp_toujane"));
        control<QLineEdit>(WindowId::Arena, "txtGame")->setText(typed.isEmpty() ? QStringLiteral("Toujane") : typed);
        control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(QStringLiteral("tdm dm"));
        control<QPushButton>(WindowId::Arena, "Command2")->click();
    }
    static void pressArena() { control<QPushButton>(WindowId::Arena, "Command1")->click(); }

    const std::vector<Save> saves = {
        {"main window", prepareMain, pressMain, examples::untouchedWindowScript()},
        {"arena", prepareArena, pressArena,
         "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}"},
    };

    // Presses Save with the dialog answering the path, and expects the failure message naming it, with the
    // folder left as it was; gives back the reason the message names. The window must be prepared.
    QString failedSave(const Save& save, const QString& path, const QString& folder, const std::function<void()>& press)
    {
        const QStringList before = entries(folder);
        std::map<QString, QByteArray> contents;
        for (const QString& name : before)
            contents[name] = readFile(folder + QLatin1Char('/') + name);

        shell::FileDialog::setNextFileName(path);
        shell::MessageBox::setNextAnswer();
        press ? press() : save.press();
        const QString message = shell::MessageBox::takeLastText();
        const QString start =
            QStringLiteral("The file \"%1\" could not be saved: ").arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(message.startsWith(start)) << "a failed save must be reported: " << message.toStdString();
        EXPECT_EQ(entries(folder), before) << "no temporary file is left behind";
        for (const auto& [name, bytes] : contents)
            EXPECT_EQ(readFile(folder + QLatin1Char('/') + name), bytes) << name.toStdString();
        return message.mid(start.size());
    }
};
