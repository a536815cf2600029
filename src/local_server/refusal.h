#pragma once

namespace ostrela {

// Why the embedded server will not do what a message asks. It is thrown, and its value is the answer's code.
enum class Refusal { None, Malformed, NotAuthorized, UnknownMessage, NoSuchMail, StorageFailed };

}  // namespace ostrela
