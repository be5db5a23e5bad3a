#pragma once
// The reason of a failed file operation in the interface language, for the warnings that
// report it (the system's own description is English).
#include "platform/files/ErrorArchivo.h"

// The language text of the system's reason behind an error number: "ErrorAccessDenied",
// "ErrorDiskFull", "ErrorReadOnly", or "ErrorOther" with "[CODE]" replaced by the error's
// symbolic name (such as EIO). Empty for 0: the failure had no system reason.
QString TextoMotivo(int codigo);
// The same for an exception: empty unless it is a platform::EErrorArchivo.
QString TextoMotivo(const vcl::Exception& e);
