/*
 * Parses a form with libevent and returns the first field that matches, ignoring the case of
 * names.
 */
#include "protocol/http/form.h"

#include <event2/http.h>
#include <event2/keyvalq_struct.h>

namespace railhead::protocol {

std::string FormField(const std::string& form, const std::string& name) {
    evkeyvalq fields{};
    if (evhttp_parse_query_str(form.c_str(), &fields) != 0) return {};
    const char* found = evhttp_find_header(&fields, name.c_str());
    // Copied, since clearing the list frees what `found` points to.
    std::string value = found ? found : "";
    evhttp_clear_headers(&fields);
    return value;
}

}  // namespace railhead::protocol
