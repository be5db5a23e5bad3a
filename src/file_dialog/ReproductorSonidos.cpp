/*
 * Plays the sound preview through a QMediaPlayer and QAudioOutput that Crear makes on the first
 * Open or Play. Close, Stop and the queries also work before that, answering 0 or false. Open
 * loads the file given to SetFileName, and Play starts it. Changes of media status and of playback
 * state both emit Notify. The status handler also records whether the end was reached, and Open
 * and Close clear that flag.
 */
#include "file_dialog/ReproductorSonidos.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace explorador {

TReproductor::TReproductor(QObject* padre) : QObject(padre) {}

TReproductor::~TReproductor() {
    // Stops playback before the player, a child of this object, is destroyed with it.
    if (reproductor_) reproductor_->stop();
}

void TReproductor::Crear() {
    // Made on first use: a dialog without preview never loads the media back end.
    if (reproductor_) return;
    reproductor_ = new QMediaPlayer(this);
    salida_ = new QAudioOutput(this);
    reproductor_->setAudioOutput(salida_);
    connect(reproductor_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus estado) {
        // Recomputed on every status change, so any status other than EndOfMedia, such as loading
        // the next file, clears the flag again.
        alFinal_ = estado == QMediaPlayer::EndOfMedia;
        emit Notify();
    });
    connect(reproductor_, &QMediaPlayer::playbackStateChanged, this, &TReproductor::Notify);
    // Errors of the preview are ignored on purpose: nothing is shown, nothing is retried.
    connect(reproductor_, &QMediaPlayer::errorOccurred, this, [] {});
}

void TReproductor::Close() {
    alFinal_ = false;
    if (!reproductor_) return;
    reproductor_->stop();
    // An empty source unloads the current file, so Position and Length fall back to the player's
    // values for no media.
    reproductor_->setSource(QUrl());
}

void TReproductor::Open() {
    Crear();
    alFinal_ = false;
    reproductor_->setSource(QUrl::fromLocalFile(archivo_));
}

void TReproductor::Play() {
    Crear();
    reproductor_->play();
}

void TReproductor::Stop() {
    if (reproductor_) reproductor_->stop();
}

qint64 TReproductor::Position() const {
    // 0 until the first Open or Play has made the player.
    return reproductor_ ? reproductor_->position() : 0;
}

qint64 TReproductor::Length() const {
    return reproductor_ ? reproductor_->duration() : 0;
}

bool TReproductor::Sonando() const {
    return reproductor_ && reproductor_->playbackState() == QMediaPlayer::PlayingState;
}

}  // namespace explorador
