#pragma once
// The figures a benchmark keeps for its next run (the references' medians, which the next run's
// references are checked against): "key<TAB>value" lines in bench-logs/last-figures.tsv beside
// the benchmarks' folder, or in the file KV_BENCH_LAST_FIGURES names.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace bench {

class LastFigures
{
public:
    static QString path()
    {
        const QString named = qEnvironmentVariable("KV_BENCH_LAST_FIGURES");
        return !named.isEmpty() ? named
                                : QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("../bench-logs/last-figures.tsv"));
    }
    // The figure kept under key, 0 when none.
    static double read(const QString &key) { return load().value(key, 0); }
    // Keeps value under key (a figure of 0 is not kept).
    static void write(const QString &key, double value)
    {
        if (value <= 0)
            return;
        QMap<QString, double> figures = load();
        figures[key] = value;
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        for (auto it = figures.cbegin(); it != figures.cend(); ++it)
            f.write(QStringLiteral("%1\t%2\n").arg(it.key()).arg(it.value(), 0, 'f', 4).toUtf8());
    }

private:
    static QMap<QString, double> load()
    {
        QMap<QString, double> figures;
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly))
            return figures;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() == 2)
                figures.insert(QString::fromUtf8(parts[0]), parts[1].toDouble());
        }
        return figures;
    }
};

} // namespace bench
