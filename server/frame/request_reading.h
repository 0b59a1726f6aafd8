// A request as a connection reads it: Beast's HTTP/1 parser splits the head, which http_message.h then judges, and the
// body grows as its bytes come. The head may have 32 KB however its bytes come apart, and a folded line is refused
// before the parser joins it to the line above.
#pragma once

#include <boost/beast/http/parser.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "server/frame/http_message.h"

namespace Lumo::Server {

// A request's body that holds what has come of it, as the connection reserves it: Beast's string body reserves the
// whole announced length at once, which a stranger could announce and never send.
struct GrowingBody {
  using value_type = std::string;

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body(body) {}

    void init(const boost::optional<uint64_t>&, boost::beast::error_code& error) { error = {}; }

    template <class Buffers>
    size_t put(const Buffers& buffers, boost::beast::error_code& error) {
      error = {};
      size_t taken = 0;
      for (auto each = boost::asio::buffer_sequence_begin(buffers); each != boost::asio::buffer_sequence_end(buffers);
           ++each) {
        const boost::asio::const_buffer piece(*each);
        body.append(static_cast<const char*>(piece.data()), piece.size());
        taken += piece.size();
      }
      return taken;
    }

    void finish(boost::beast::error_code& error) { error = {}; }

   private:
    value_type& body;
  };
};

using RequestParser = boost::beast::http::request_parser<GrowingBody>;

// Beast's reading errors, as the status of their refusal; the bytes read, to tell a request line of another version of
// HTTP from a malformed one.
int StatusOf(const boost::beast::error_code& error, std::string_view bytes = {});

// A head as its bytes come: the parser, and how many of the head's bytes it has taken.
struct HeadReading {
  HeadReading();

  // Gives the parser what it can take of the bytes, and how many it took; 0 or the status of the head's refusal.
  // The head is whole once the parser says so.
  std::pair<size_t, int> Take(std::string_view bytes);
  // Once the head is whole: the request it asks for, or the status of its refusal.
  std::variant<RequestHead, int> Checked() const;

  RequestParser parser;
  size_t taken = 0;
};

}  // namespace Lumo::Server
