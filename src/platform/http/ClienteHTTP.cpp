/*
 * Wraps one curl easy handle per client and runs each GET on it, streaming the body through
 * Recibir into the caller's array. Every call resets the handle and sets all options again, so no
 * request inherits the previous one's setup. Library setup happens once, when the first client is
 * built. A failure clears the body and turns curl's result into an English reason, singling out an
 * oversized body and the overall time limit.
 */
#include "platform/http/ClienteHTTP.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {

namespace {

struct IniciarCurl {
    IniciarCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Reaches Recibir through CURLOPT_WRITEDATA. excedido records that the body cap, not the network,
// ended the transfer.
struct Recepcion {
    QByteArray* cuerpo;
    bool excedido = false;
};

// Keeps the body up to its cap; a piece that would pass it ends the transfer.
size_t Recibir(char* datos, size_t tamano, size_t cantidad, void* destino) {
    auto* r = static_cast<Recepcion*>(destino);
    const size_t n = tamano * cantidad;
    // Comparing the piece with the room left avoids overflowing a sum. With 1,048,000 bytes kept
    // and a 1,000-byte piece, the room is 576, so the piece is refused. Returning a count other
    // than n makes curl abort with a write error.
    if (n > size_t(ClienteHTTP::CuerpoMaximo - r->cuerpo->size())) {
        r->excedido = true;
        return 0;
    }
    r->cuerpo->append(datos, static_cast<qsizetype>(n));
    return n;
}

QString TextoTamanoMaximo() {
    return QStringLiteral("The reply is larger than %1 bytes").arg(ClienteHTTP::CuerpoMaximo);
}

}  // namespace

const char* ClienteHTTP::AgenteUsuario() {
    return "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/40.0.2214.85 Safari/537.36";
}

ClienteHTTP::ClienteHTTP(std::chrono::milliseconds limiteTotal)
    : limiteTotal_(std::max(limiteTotal, std::chrono::milliseconds(1))) {
    // A function-local static, so curl_global_init runs once, before the first handle, and C++
    // makes its initialisation thread-safe.
    static IniciarCurl iniciar;
    curl_ = curl_easy_init();
}

ClienteHTTP::~ClienteHTTP() {
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

bool ClienteHTTP::Get(const QString& direccion, QByteArray& cuerpo, QString* error) {
    auto* curl = static_cast<CURL*>(curl_);
    cuerpo.clear();
    if (!curl) {
        if (error) *error = QStringLiteral("HTTP client unavailable");
        return false;
    }
    curl_easy_reset(curl);
    const QByteArray url = direccion.toUtf8();
    curl_slist* cabeceras = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 15L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, AgenteUsuario());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limiteTotal_.count()));
    // Lets curl refuse a reply whose declared size is already over the cap before its body
    // arrives. Recibir covers replies whose size is not declared.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(CuerpoMaximo));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Recibir);
    Recepcion recepcion{&cuerpo};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &recepcion);
    const CURLcode resultado = curl_easy_perform(curl);
    // Freed only after perform, since curl reads the header list during the transfer.
    curl_slist_free_all(cabeceras);
    if (resultado != CURLE_OK) {
        if (error) {
            // excedido is tested first because a piece refused by Recibir comes back as a write
            // error, not as CURLE_FILESIZE_EXCEEDED.
            if (recepcion.excedido || resultado == CURLE_FILESIZE_EXCEEDED)
                *error = TextoTamanoMaximo();
            else if (resultado == CURLE_OPERATION_TIMEDOUT)
                *error = QStringLiteral("%1 (a request may take at most %2 ms)")
                             .arg(QString::fromUtf8(curl_easy_strerror(resultado)))
                             .arg(limiteTotal_.count());
            else
                *error = QString::fromUtf8(curl_easy_strerror(resultado));
        }
        cuerpo.clear();
        return false;
    }
    return true;
}

// Every trailing slash is removed, so "base//" gives "base". With the variable unset and an empty
// default, the result is empty.
QString DireccionServidor(const QString& defecto) {
    QString base = qEnvironmentVariable("PARLOMIR_SERVER");
    if (base.isEmpty()) base = defecto;
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

}  // namespace platform
