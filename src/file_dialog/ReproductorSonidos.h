#pragma once
// The sound preview player: a media player with the operations the dialog calls. It never
// reports an error: a file it cannot play simply stays silent.
#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace explorador {

class TReproductor : public QObject {
    Q_OBJECT
public:
    explicit TReproductor(QObject* padre = nullptr);
    ~TReproductor() override;

    void Close();
    void SetFileName(const QString& archivo) { archivo_ = archivo; }
    QString FileName() const { return archivo_; }
    void Open();
    void Play();
    void Stop();
    qint64 Position() const;
    qint64 Length() const;
    // True once the media has played to its end.
    bool AlFinal() const { return alFinal_; }
    // True between Play and the end, Stop or Close.
    bool Sonando() const;

signals:
    // The player's state changed (it started, stopped, reached the end or failed).
    void Notify();

private:
    void Crear();

    QMediaPlayer* reproductor_ = nullptr;
    QAudioOutput* salida_ = nullptr;
    QString archivo_;
    bool alFinal_ = false;
};

}  // namespace explorador
