#include "MountPointProbe.h"

#include "ListingProgram.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

void MountPointProbe::start(const SystemProfile &profile, const QString &mountPoint, int limitMs,
                            const QObject *context, Done done)
{
    // Without a parent: QProcess's destructor waits for its child, which may never end.
    auto *process = new QProcess;
    process->setProgram(profile.probeProgram);
    process->setArguments(profile.probeArguments + QStringList{mountPoint});
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto overdue = std::make_shared<bool>(false);
    const auto report = [done = std::move(done),
                         receiver = QPointer<const QObject>(context)](Answer answer, const QString &detail) {
        if (receiver)
            done(answer, detail);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, report, overdue](int exitCode, QProcess::ExitStatus status) {
                         const QString words =
                             ListingProgram::decodeUtf8(process->readAll()).value_or(QString()).trimmed();
                         if (status == QProcess::NormalExit && exitCode == 0)
                             report(Answer::answered, QString());
                         else
                             report(*overdue ? Answer::abandoned : Answer::failed, words);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         report(Answer::failed, process->errorString());
                         process->deleteLater();
                     });
    QTimer::singleShot(limitMs, process, [process, report, overdue] {
        *overdue = true;
        report(Answer::overdue, QString());
        process->kill();
    });
    process->start();
}
