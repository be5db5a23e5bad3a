#include "support/ServidorHttp.h"

#include <chrono>

namespace prueba {

ServidorHttp::ServidorHttp() = default;

// Stopping first ends listen_after_bind; joining without it would wait on a listen loop that never
// returns.
ServidorHttp::~ServidorHttp() {
    servidor_.stop();
    if (hilo_.joinable()) hilo_.join();
}

// Binding here, before the thread starts, makes puerto_ and Base() valid as soon as Iniciar
// returns.
void ServidorHttp::Iniciar() {
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::yield();
}

QString ServidorHttp::Base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(puerto_);
}

void ServidorHttp::AnadirRutasHostiles() {
    using namespace std::chrono_literals;
    // The providers return as soon as the client has gone or the server stops (the server
    // checks both between calls), so no handler outlives the test.
    servidor_.Get(R"(/goteo(/.*)?)", [](const httplib::Request&, httplib::Response& res) {
        // One byte every 500 ms gives two bytes a second. Returning write's result ends the reply
        // once the client has gone.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(500ms);
            return sink.write("1", 1);
        });
    });
    servidor_.Get(R"(/parado(/.*)?)", [](const httplib::Request&, httplib::Response& res) {
        // Announces 100 bytes but never writes any; returning true keeps the connection open.
        res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) {
            std::this_thread::sleep_for(100ms);
            return true;
        });
    });
    servidor_.Get(R"(/inunda(/.*)?)", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // Built once: "1." repeated until the string reaches 64 KiB, which is 32768
            // repetitions or 65536 bytes.
            static const std::string trozo = [] {
                std::string t;
                while (t.size() < 64 * 1024) t += "1.";
                return t;
            }();
            return sink.write(trozo.data(), trozo.size());
        });
    });
    servidor_.Get(R"(/grande(/.*)?)", [](const httplib::Request&, httplib::Response& res) {
        // Each call writes at most 64 KiB of the length asked for.
        res.set_content_provider(TamanoGrande, "text/plain", [](size_t, size_t largo, httplib::DataSink& sink) {
            static const std::string trozo(64 * 1024, '1');
            return sink.write(trozo.data(), std::min(largo, trozo.size()));
        });
    });
    // The regex needs a path after /redirige, so "/redirige/goteo?a=1" redirects to "/goteo?a=1".
    servidor_.Get(R"(/redirige(/.*))", [](const httplib::Request& req, httplib::Response& res) {
        // The rest of the request target, its query included.
        res.set_redirect(req.target.substr(std::string("/redirige").size()));
    });
    // Redirecting to the full target, query included, repeats the same request for ever.
    servidor_.Get(R"(/bucle(/.*)?)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.target);
    });
}

}  // namespace prueba
