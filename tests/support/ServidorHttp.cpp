#include "support/ServidorHttp.h"

namespace prueba {

ServidorHttp::ServidorHttp() = default;

ServidorHttp::~ServidorHttp() {
    servidor_.stop();
    if (hilo_.joinable()) hilo_.join();
}

void ServidorHttp::Iniciar() {
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::yield();
}

QString ServidorHttp::Base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(puerto_);
}

}  // namespace prueba
