// Renders every window of the application to a PNG, each as a mapper would see it in use.
#include "app/TavrikApplication.h"
#include "shell/FileDialog.h"
#include "shell/PickList.h"
#include "shell/SaveQuestion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

namespace {

using shell::WindowId;

template <class T> T* control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

bool save(QWidget* window, const QDir& folder, const char* file)
{
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The folder the dialogs remember, and Qt's own dialog history, stay in a folder of this run: a
    // rendering is no mapper's work.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    auto& windows = tavrik.windows();
    bool ok = save(windows.show(WindowId::Dialog), folder, "welcome.png");

    QWidget* main = windows.show(WindowId::MapGsc);
    control<shell::PickList>(main, "CboAllies")->setText(QStringLiteral("american"));
    control<shell::PickList>(main, "cboAmbient")->setText(QStringLiteral("ambient_mp_harbor"));
    control<QPushButton>(main, "Command1")->click();
    ok = save(main, folder, "main.png") && ok;

    // Check Work: plain numbers typed where the script needs their commas, and the marks that follow.
    control<QLineEdit>(main, "txtX")->setText(QStringLiteral("-1200"));
    control<QLineEdit>(main, "Text7")->setText(QStringLiteral("9000"));
    control<QPushButton>(main, "Command1")->click();
    ok = save(main, folder, "check.png") && ok;
    control<QLineEdit>(main, "txtX")->setText(QStringLiteral("16,"));
    control<QLineEdit>(main, "Text7")->setText(QStringLiteral("6000,"));
    control<QPushButton>(main, "Command1")->click();

    // The same form for CoD2: its fog and effects script rows, its soldier types, no variations.
    main->findChild<QAction*>(QStringLiteral("mnuGameCoD2"))->trigger();
    control<shell::PickList>(main, "CboAllies")->setText(QStringLiteral("british"));
    control<shell::PickList>(main, "cboSoldier")->setText(QStringLiteral("british_soldiertype"));
    control<shell::PickList>(main, "cboDivision")->setText(QStringLiteral("africa"));
    control<QPushButton>(main, "Command1")->click();
    ok = save(main, folder, "cod2.png") && ok;
    main->findChild<QAction*>(QStringLiteral("mnuGameCoD"))->trigger();
    control<shell::PickList>(main, "CboAllies")->setText(QStringLiteral("american"));
    control<shell::PickList>(main, "cboSoldier")->setText(QString());
    control<shell::PickList>(main, "cboDivision")->setText(QString());
    control<QPushButton>(main, "Command1")->click();

    QWidget* arena = windows.show(WindowId::Arena);
    control<QLineEdit>(arena, "txtMap")->setText(QStringLiteral("mp_toujane"));
    control<QLineEdit>(arena, "txtGame")->setText(QStringLiteral("Toujane"));
    control<shell::PickList>(arena, "cboGt")->setText(QStringLiteral("tdm dm"));
    control<QPushButton>(arena, "Command2")->click();
    ok = save(arena, folder, "arena.png") && ok;

    QWidget* effects = windows.show(WindowId::Cod2Efx);
    QListWidget* list = control<QListWidget>(effects, "List1");
    list->setCurrentItem(list->findItems(QStringLiteral("Fire_Effects"), Qt::MatchExactly).value(0));
    ok = save(effects, folder, "effects.png") && ok;

    QWidget* worldspawn = windows.show(WindowId::Tavrik);
    control<shell::PickList>(worldspawn, "Combo1")->setText(QStringLiteral("mp_brecourt"));
    control<QPushButton>(worldspawn, "Command1")->click();
    ok = save(worldspawn, folder, "worldspawn.png") && ok;

    ok = save(windows.show(WindowId::Options), folder, "options.png") && ok;

    // Find: part of a name typed into the effects window's find box.
    control<QLineEdit>(effects, "txtFind")->setText(QStringLiteral("grenade_smoke"));
    ok = save(effects, folder, "find.png") && ok;

    // A look-up of a map that is no stock map: the settings shown stay, and the note says why.
    control<shell::PickList>(worldspawn, "Combo1")->setText(QStringLiteral("mp_harbor"));
    control<QPushButton>(worldspawn, "Command1")->click();
    ok = save(worldspawn, folder, "lookup.png") && ok;

    // A field changed after Check Work: the note says what Save would write.
    control<QLineEdit>(main, "txtX")->setText(QStringLiteral("-64,"));
    ok = save(main, folder, "stale.png") && ok;

    // File > Exit with that change unsaved: the question, answered with Cancel.
    QTimer::singleShot(300, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!question) {
            ok = false;
            return;
        }
        ok = save(question, folder, "question.png") && ok;
        question->button(QMessageBox::Cancel)->click();
    });
    control<QAction>(main, "mnuExit")->trigger();

    // Open: the script saved in a folder of its own, then File > Open with the dialog as the mapper sees it.
    const QTemporaryDir maps;
    control<QLineEdit>(main, "txtPath")->setText(QStringLiteral("(\"fx/fire/ground_fire_med.efx\");"));
    control<QPushButton>(main, "Command1")->click();
    const QString script = QDir(maps.path()).filePath(QStringLiteral("mp_harbor.gsc"));
    shell::FileDialog::setNextFileName(script);
    control<QAction>(main, "mnuSave")->trigger();
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ok = false;
            return;
        }
        dialog->selectFile(script);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("mp_harbor.gsc"));
        ok = save(dialog, folder, "open.png") && ok;
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    control<QAction>(main, "mnuOpen")->trigger();
    // The script opened: the line under the form says what of the file the form holds.
    ok = save(main, folder, "opened.png") && ok;

    // The level's effects: an effect taken from the catalogue with its path, and origins pasted from the
    // level editor as it gives them, a placement each.
    list->setCurrentItem(list->findItems(QStringLiteral("Dust_Atmosphere_Effects"), Qt::MatchExactly).value(0));
    auto* listing = control<QPlainTextEdit>(effects, "Text1");
    for (QTextBlock line = listing->document()->begin(); line.isValid(); line = line.next())
        if (line.text() == QStringLiteral("dust_wind_brown.efx"))
            listing->setTextCursor(QTextCursor(line));
    control<QPushButton>(effects, "cmdUseEffect")->click();
    QWidget* fx = windows.show(WindowId::Fx);
    QApplication::clipboard()->setText(QStringLiteral("2027 692 21\n(1650, -320, 8)\n-412,96,0\n"));
    control<QPushButton>(fx, "cmdPasteOrigins")->click();
    // The tables lay their columns out once the events of the show have run.
    QCoreApplication::processEvents();
    ok = save(fx, folder, "fx.png") && ok;

    // An arena file of several maps opened: the question which one.
    const QString arenas = QDir(maps.path()).filePath(QStringLiteral("mp_maps.arena"));
    QFile file(arenas);
    ok = file.open(QIODevice::WriteOnly)
         && file.write("{\n\tmap\t\"mp_harbour\"\n\tlongname\t\"Harbour\"\n\tgametype\t\"tdm dm\"\n}\n\n"
                       "{\n\tmap\t\"mp_downtown_assault\"\n\tlongname\t\"Downtown Assault\"\n\tgametype\t\"sd\"\n}\n")
                > 0
         && ok;
    file.close();
    QTimer::singleShot(300, [&] {
        QWidget* choice = QApplication::activeModalWidget();
        if (!choice) {
            ok = false;
            return;
        }
        ok = save(choice, folder, "choice.png") && ok;
        choice->close();
    });
    // The level's effects taken above are changes Open asks about first; the picture is of the choice.
    shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Discard);
    shell::FileDialog::setNextFileName(arenas);
    control<QAction>(main, "mnuOpen")->trigger();
    shell::SaveQuestion::setAnswer(std::nullopt);

    return ok ? 0 : 1;
}
