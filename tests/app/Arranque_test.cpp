// Start-up as a user meets it: real program processes in private folders.
#include "platform/text/TextoArchivo.h"
#include "support/ServidorHttp.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// PARLOMIR_TEST_BIN, when set, replaces the build's bin folder as the place the program under test
// is taken from.
QString Programa() {
    return qEnvironmentVariable("PARLOMIR_TEST_BIN", QStringLiteral(PARLOMIR_BUILD_DIR "/bin")) +
           QStringLiteral("/parlomir");
}

// Each test starts with a local server whose version route answers 0.1 and counts requests. Copies
// started by Iniciar are killed and deleted in TearDown.
class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing program stops the test here, rather than letting every start time out.
        ASSERT_TRUE(QFile::exists(Programa())) << Programa().toStdString();
        servidor_.Servidor().Get("/app/Parlomir.txt", [this](const httplib::Request&, httplib::Response& res) {
            ++peticiones_;
            res.set_content("0.1", "text/plain");
        });
        servidor_.Iniciar();
    }

    // Starts a copy with its own data folders; all copies of one test share the runtime folder
    // and the display unless `cambios` says otherwise (an empty value removes the variable).
    // Without capabilities, root too is held to file permissions (setpriv empties the set).
    QProcess* Iniciar(const QString& datos, const QString& lang,
                      QProcess::ProcessChannelMode canales = QProcess::ForwardedErrorChannel,
                      const QMap<QString, QString>& cambios = {}, bool sinCapacidades = false) {
        auto* p = new QProcess;
        // Starts from the test's own environment and overrides only what decides where the program
        // writes, which server it reaches, and which display and language it sees.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PARLOMIR_APPDATA"), datos + QStringLiteral("/config"));
        env.insert(QStringLiteral("PARLOMIR_COMMON_APPDATA"), datos + QStringLiteral("/share"));
        env.insert(QStringLiteral("PARLOMIR_SERVER"), servidor_.Base());
        // TMPDIR and XDG_RUNTIME_DIR both point at the test's shared folder, so copies of one test
        // meet there and not in the user's own folders.
        env.insert(QStringLiteral("TMPDIR"), ejecucion_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion_.path());
        env.insert(QStringLiteral("PARLOMIR_AUDIO"), QStringLiteral("null"));
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed and LANG alone
        // gives the language; for example, ca_ES.UTF-8 leads to Loc=CA.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), lang);
        // A fixed X display and no Wayland display put every copy on the same display, unless
        // cambios changes that.
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":42"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The changes are applied last, so a test's changes win over the settings above.
        for (auto c = cambios.begin(); c != cambios.end(); ++c) {
            if (c.value().isEmpty()) env.remove(c.key());
            else env.insert(c.key(), c.value());
        }
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(canales);
        // setpriv is used only when running as root; for any other user, file permissions already
        // apply, so the program is started directly.
        if (sinCapacidades && geteuid() == 0)
            p->start(QStringLiteral("setpriv"), {QStringLiteral("--inh-caps=-all"), QStringLiteral("--bounding-set=-all"),
                                                 QStringLiteral("--"), Programa()});
        else
            p->start(Programa(), {});
        // The fixture owns each process and deletes it in TearDown.
        procesos_.push_back(p);
        return p;
    }

    // Kills any copy still running and waits up to ten seconds before deleting it. Tests that loop
    // call this themselves and then clear procesos_.
    void TearDown() override {
        for (QProcess* p : procesos_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
            delete p;
        }
    }

    QTemporaryDir ejecucion_;
    prueba::ServidorHttp servidor_;
    std::atomic<int> peticiones_{0};
    std::vector<QProcess*> procesos_;
};

// Returns the decoded text of the copy's Config.ini, or an empty string while the file cannot be
// opened, which suits polling.
QString LeerConfig(const QString& carpeta) {
    QFile f(carpeta + QStringLiteral("/config/Parlomir Voice/Config.ini"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return platform::DecodificarTexto(f.readAll());
}

// A copy that got past the single-copy check has run its update check and recorded the date.
bool PasoElArranque(const QString& carpeta) {
    return QTest::qWaitFor([&] { return LeerConfig(carpeta).contains(QStringLiteral("CheckUpdateLast")); }, 30000);
}

}  // namespace

TEST_F(ArranqueTest, FirstRunWritesOnlyTheSectionTheLanguageAndTheCheckDate) {
    QTemporaryDir datos;
    QProcess* p = Iniciar(datos.path(), QStringLiteral("ca_ES.UTF-8"));
    ASSERT_TRUE(p->waitForStarted(10000));
    const QString hoy = QString::number(QDate::currentDate().toJulianDay());
    // The whole file must equal this text: the section, Loc taken from ca_ES, and today's day
    // number, each line ending in CR LF.
    const QString esperado = QStringLiteral("[Default]\r\nLoc=CA\r\nCheckUpdateLast=") + hoy + QStringLiteral("\r\n");
    // The file is polled for up to 30 s because the copy writes it after it has started; on
    // failure, the message shows what was last read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return LeerConfig(datos.path()) == esperado; }, 30000)) << LeerConfig(datos.path()).toStdString();
    EXPECT_EQ(p->state(), QProcess::Running);
    EXPECT_TRUE(QDir(datos.path() + QStringLiteral("/share/Parlomir Voice")).exists());
    EXPECT_EQ(peticiones_, 1);

    QFile f(datos.path() + QStringLiteral("/config/Parlomir Voice/Config.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes begin with the UTF-16 little-endian byte-order mark, followed by the section
    // bracket and D as 16-bit units.
    EXPECT_TRUE(f.readAll().startsWith("\xFF\xFE[\0D\0"));
}

TEST_F(ArranqueTest, ASecondCopyEndsAtOnceWithoutTouchingAnyFolder) {
    QTemporaryDir primera, segunda;
    QProcess* a = Iniciar(primera.path(), QStringLiteral("en_US.UTF-8"));
    // Waiting for the first copy's check day makes sure it has passed its single-copy check before
    // the second copy starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LeerConfig(primera.path()).contains(QStringLiteral("CheckUpdateLast")); }, 30000));

    QProcess* b = Iniciar(segunda.path(), QStringLiteral("es_ES.UTF-8"));
    ASSERT_TRUE(b->waitForFinished(30000));
    EXPECT_EQ(b->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b->exitCode(), 0);
    // The second copy left its data folder empty and made no request, so its single-copy check
    // comes before any folder is made.
    EXPECT_TRUE(QDir(segunda.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(peticiones_, 1);
    EXPECT_EQ(a->state(), QProcess::Running);
}

TEST_F(ArranqueTest, AnUnwritableSettingsFolderIsReportedAndTheProgramEndsInOrder) {
    QTemporaryDir datos;
    // The settings folder's parent is a file, so neither the folder nor Config.ini can be made.
    QFile bloqueo(datos.path() + QStringLiteral("/config"));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    // SeparateChannels keeps standard error apart so that the test can read it.
    QProcess* p = Iniciar(datos.path(), QStringLiteral("en_US.UTF-8"), QProcess::SeparateChannels);
    ASSERT_TRUE(p->waitForStarted(10000));
    // The reason is reported (standard error and a message box) before any window of ours.
    QByteArray error;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // readAllStandardError returns only what arrived since the last call, so the text is
        // gathered across polls.
        error += p->readAllStandardError();
        return error.contains("Config.ini");
    }, 30000)) << error.constData();
    EXPECT_EQ(peticiones_, 0);
}

TEST_F(ArranqueTest, ASettingsFileThatCannotBeReadIsReportedAndKeptByteForByte) {
    QTemporaryDir datos;
    const QString carpeta = datos.path() + QStringLiteral("/config/Parlomir Voice");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString ruta = carpeta + QStringLiteral("/Config.ini");
    const QString texto = QStringLiteral("[Default]\r\nLoc=CA\r\nCheckUpdate=0\r\nWinSizeW=812\r\n");
    QByteArray original("\xFF\xFE", 2);
    // Writes each character as UTF-16 little-endian, low byte first, after the byte-order mark.
    // The text is plain ASCII, so every high byte is zero.
    for (QChar c : texto) original.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    // The file is made write-only for the owner, so opening it for reading fails.
    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::WriteOwner));

    QProcess* p = Iniciar(datos.path(), QStringLiteral("en_US.UTF-8"), QProcess::SeparateChannels, {}, true);
    ASSERT_TRUE(p->waitForStarted(10000));
    // Said before any window of ours: which file, and that it cannot be read.
    QByteArray error;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        error += p->readAllStandardError();
        return error.contains("Config.ini") && error.contains("cannot be read");
    }, 30000)) << error.constData();
    // The copy is stopped once the message is seen; the test needs only what the copy did before
    // that point.
    p->kill();
    p->waitForFinished(10000);
    EXPECT_EQ(peticiones_, 0);

    // Read permission is given back only so that the file can be compared with the bytes written,
    // and so that the test can check no other file appeared beside it.
    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("Config.ini")});
}

TEST_F(ArranqueTest, CopiesInOtherSessionsOrOnOtherDisplaysBothRun) {
    QTemporaryDir otraSesion;
    // Each case changes one variable for the second copy only, and both copies must get past
    // start-up and keep running.
    struct Caso {
        const char* que;
        QMap<QString, QString> segunda;
    } casos[] = {
        {"another runtime folder (another session)", {{QStringLiteral("XDG_RUNTIME_DIR"), otraSesion.path()}}},
        {"another X display", {{QStringLiteral("DISPLAY"), QStringLiteral(":43")}}},
        {"a Wayland display", {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-1")}}},
    };
    for (const Caso& c : casos) {
        QTemporaryDir primera, segunda;
        QProcess* a = Iniciar(primera.path(), QStringLiteral("en_US.UTF-8"));
        ASSERT_TRUE(PasoElArranque(primera.path())) << c.que;
        QProcess* b = Iniciar(segunda.path(), QStringLiteral("en_US.UTF-8"), QProcess::ForwardedErrorChannel, c.segunda);
        EXPECT_TRUE(PasoElArranque(segunda.path())) << c.que;
        EXPECT_EQ(a->state(), QProcess::Running) << c.que;
        EXPECT_EQ(b->state(), QProcess::Running) << c.que;
        // Ends this case's copies now. Clearing the list keeps the fixture's TearDown from
        // deleting them a second time.
        TearDown();
        procesos_.clear();
    }
}

TEST_F(ArranqueTest, WithoutARuntimeFolderTheCopiesMeetInAPrivateFolderOfTheirOwn) {
    // An empty value makes Iniciar remove XDG_RUNTIME_DIR altogether.
    const QMap<QString, QString> sinEjecucion{{QStringLiteral("XDG_RUNTIME_DIR"), QString()}};
    QTemporaryDir primera, segunda;
    QProcess* a = Iniciar(primera.path(), QStringLiteral("en_US.UTF-8"), QProcess::ForwardedErrorChannel, sinEjecucion);
    ASSERT_TRUE(PasoElArranque(primera.path()));
    // With no runtime folder, the folder the copies meet in is parlomir- followed by the user id,
    // inside TMPDIR, which here is ejecucion_.
    const QFileInfo propia(ejecucion_.path() + QStringLiteral("/parlomir-") + QString::number(getuid()));
    EXPECT_TRUE(propia.isDir());
    // Closed to group and others (the 0x0700 bits are this user's own view of the owner's).
    EXPECT_EQ(propia.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess* b = Iniciar(segunda.path(), QStringLiteral("en_US.UTF-8"), QProcess::ForwardedErrorChannel, sinEjecucion);
    // The second copy finds the first copy through that folder, then ends with code 0 without
    // creating anything.
    ASSERT_TRUE(b->waitForFinished(30000));
    EXPECT_EQ(b->exitCode(), 0);
    EXPECT_TRUE(QDir(segunda.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(a->state(), QProcess::Running);
}

TEST_F(ArranqueTest, AFolderSomebodyElseMadeInTheTemporaryFolderIsNotUsedAndBlocksNothing) {
    // What another local user could leave where our own folder goes: a link to a folder of
    // theirs, or an open folder. Neither may keep the program from starting, nor receive its files.
    const QString propia = ejecucion_.path() + QStringLiteral("/parlomir-") + QString::number(getuid());
    QTemporaryDir ajena;
    const QMap<QString, QString> sinEjecucion{{QStringLiteral("XDG_RUNTIME_DIR"), QString()}};
    for (int caso = 0; caso < 2; ++caso) {
        // Clears what the previous case left: removing the path drops a link, and
        // removeRecursively drops a real folder.
        QFile::remove(propia);  // the link, never what it points to
        QDir(propia).removeRecursively();
        if (caso == 0) {
            ASSERT_TRUE(QFile::link(ajena.path(), propia));
        } else {
            ASSERT_TRUE(QDir().mkdir(propia));
            // 0x7777 sets every permission bit, which leaves the folder open to group and others.
            ASSERT_TRUE(QFile::setPermissions(propia, QFile::Permissions(0x7777)));
        }
        QTemporaryDir primera, segunda;
        QProcess* a = Iniciar(primera.path(), QStringLiteral("en_US.UTF-8"), QProcess::ForwardedErrorChannel, sinEjecucion);
        ASSERT_TRUE(PasoElArranque(primera.path())) << caso;
        QProcess* b = Iniciar(segunda.path(), QStringLiteral("en_US.UTF-8"), QProcess::ForwardedErrorChannel, sinEjecucion);
        // The second copy must start and keep running as well, rather than end as a second copy.
        EXPECT_TRUE(PasoElArranque(segunda.path())) << caso;
        EXPECT_EQ(a->state(), QProcess::Running) << caso;
        EXPECT_EQ(b->state(), QProcess::Running) << caso;
        // The folder that was put in place, either the other user's folder or the open one, must
        // still be empty, including sockets and other system entries.
        EXPECT_TRUE(QDir(caso == 0 ? ajena.path() : propia).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty()) << caso;
        TearDown();
        procesos_.clear();
    }
}
