/*
 * Turns bytes into requests with a few odd values, runs them on a local server and says what is
 * wrong with the outcome. A request is an endpoint's index and a list of changes, each naming a
 * field by its position in FieldsOf, so reading, packing, describing and judging a request all
 * rely on that one order. The constructor gathers known numbers from the content and the player's
 * own data, and PackRequest draws on them. FaultOf compares a digest of the stored data before and
 * after each request, so requests build on what earlier ones left.
 */
#include "tests/fuzz/requests.h"

#include <climits>
#include <iostream>

#include "base/bytes.h"
#include "base/files.h"
#include "base/json_message_pack.h"
#include "server/frame/endpoint.h"
#include "server/frame/local_server.h"
#include "tests/server/stored_data.h"

namespace Lumo::Server {
namespace {

// The most fields that a path may have: fields of a record within a record within the request are
// still reached, and nothing deeper. The bound also ends the walk through a record type that holds
// itself.
constexpr int kDeepestRecord = 3;
// Bounds only the requests read from bytes. Those of EveryEdgeRequest change as many fields as
// have known values.
constexpr size_t kMostChanges = 8;

// Just enough of MessagePack's forms to write any value, of any type, where a request holds another.
class Packer {
 public:
  void Nil() { out += '\xc0'; }
  void Integer(int64_t number) {
    // From -32 to 127 the number is its own single byte: 5 is 05 and -1 is ff. Wider numbers take
    // a signed form of four or eight bytes, and the unsigned cast keeps their two's complement
    // bits, so INT_MIN becomes d2 80 00 00 00.
    if (number >= -32 && number < 128) {
      out += static_cast<char>(number);
    } else if (number >= INT32_MIN && number <= INT32_MAX) {
      Head(0xd2, static_cast<uint32_t>(number), 4);
    } else {
      Head(0xd3, static_cast<uint64_t>(number), 8);
    }
  }
  // The form with a four-byte length is used even for short texts. It is valid MessagePack, only
  // longer than it need be.
  void Text(std::string_view text) {
    Head(0xdb, text.size(), 4);
    out += text;
  }
  // Array and Map write only the head. The caller must follow it with exactly that many values, or
  // that many pairs of key and value, or the rest of the document is misread.
  void Array(size_t count) { Head(0xdd, count, 4); }
  void Map(size_t count) { Head(0xdf, count, 4); }

  std::string out;

 private:
  void Head(int marker, uint64_t number, int width) {
    // The marker, then the number with its highest byte first: Array(1000) gives dd 00 00 03 e8.
    out += static_cast<char>(marker);
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out += static_cast<char>(number >> shift);
  }
};

// A list's, a map's or an optional value's innermost element.
const TypeInfo& Innermost(const TypeInfo& type) {
  // Wrappers are peeled off one by one, so an optional list of records yields the record. A map
  // counts by its values, not its keys.
  const bool holds = type.kind == TypeKind::Nullable || type.kind == TypeKind::List || type.kind == TypeKind::Map;
  return holds ? Innermost(type.element()) : type;
}

void Collect(const TypeInfo& record, const FieldPath& prefix, std::vector<FieldPath>& fields) {
  // A field comes before the fields inside it, and the place in this list is the number that a
  // change carries. Adding or moving a field in a record therefore makes saved inputs name other
  // fields.
  for (const FieldInfo& field : record.fields) {
    FieldPath path = prefix;
    path.push_back(&field);
    fields.push_back(path);
    const TypeInfo& inner = Innermost(field.type());
    if (inner.kind == TypeKind::Record && path.size() < kDeepestRecord) Collect(inner, path, fields);
  }
}

// An entry of a long list: distinct numbers, since a list of one id a thousand times is not the only case.
void PackEntry(Packer& packer, const TypeInfo& type, size_t index) {
  // Numbers and texts start at 1, so no entry is zero. A record entry is an empty map, which
  // leaves its fields out.
  switch (Innermost(type).kind) {
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Enum:
      return packer.Integer(static_cast<int64_t>(index) + 1);
    case TypeKind::String:
      return packer.Text(std::to_string(index + 1));
    case TypeKind::Record:
      return packer.Map(0);
    case TypeKind::Bool:
      return packer.Integer(0);
    default:
      return packer.Nil();
  }
}

int64_t KnownValue(const FuzzedWorld& world, const FieldInfo& field, int64_t which) {
  // A name without known numbers falls back to 1, so a value can be packed for any field.
  const auto found = world.known.find(field.name);
  if (found == world.known.end() || found->second.empty()) return 1;
  const auto count = static_cast<int64_t>(found->second.size());
  // The remainder is taken twice because it keeps the sign of a negative number. With three
  // values, 5 picks index 2, and -1 gives -1, then 2, and so picks the last.
  return found->second[static_cast<size_t>(((which % count) + count) % count)];
}

void PackValue(Packer& packer, const FieldInfo& field, const FuzzedChange& change, const FuzzedWorld& world) {
  const TypeInfo& type = field.type();
  // Only an optional wrapper is looked through here: whether the field is a list or a text still
  // decides the form below.
  const TypeInfo& held = type.kind == TypeKind::Nullable ? type.element() : type;
  switch (change.value) {
    case FuzzedValue::Zero:
      return packer.Integer(0);
    case FuzzedValue::MinusOne:
      return packer.Integer(-1);
    case FuzzedValue::Least:
      return packer.Integer(INT_MIN);
    case FuzzedValue::Most:
      return packer.Integer(INT_MAX);
    case FuzzedValue::OtherPlayer:
      return packer.Integer(world.otherPlayer);
    case FuzzedValue::Known:
      return held.kind == TypeKind::String ? packer.Text(std::to_string(KnownValue(world, field, change.number)))
                                           : packer.Integer(KnownValue(world, field, change.number));
    case FuzzedValue::KnownPast32Bits:
      // A list of ids holds the one.
      if (held.kind == TypeKind::List) packer.Array(1);
      // A known 7 becomes 4294967303, whose low 32 bits are 7 again. Code that narrows the id
      // would find the known row.
      return packer.Integer(KnownValue(world, field, change.number) + (int64_t{1} << 32));
    case FuzzedValue::Number:
      return packer.Integer(change.number);
    case FuzzedValue::Nil:
      return packer.Nil();
    case FuzzedValue::WrongType:
      // A text field gets a number, and a field of any other type gets a text, lists and records
      // included.
      return held.kind == TypeKind::String ? packer.Integer(1) : packer.Text("1");
    case FuzzedValue::EmptyList:
      return packer.Array(0);
    case FuzzedValue::LongestList:
    case FuzzedValue::TooLongList: {
      // The two cases differ by one entry, to stand on either side of the limit. A field that is
      // no list still gets the array, with entries of its own type.
      const size_t count = kLongestRequestList + (change.value == FuzzedValue::TooLongList ? 1 : 0);
      packer.Array(count);
      const TypeInfo& entry = held.kind == TypeKind::List ? held.element() : held;
      for (size_t index = 0; index < count; ++index) PackEntry(packer, entry, index);
      return;
    }
    case FuzzedValue::kCount:
      return packer.Nil();
  }
}

// One change on its way down through nested records. PackRecord takes the front field off the path
// at each level, and a path of one field means that the change applies right there.
struct Placed {
  FieldPath path;  // what is left of it
  FuzzedChange change;
};

// Declared ahead because PackInner and PackRecord call each other, one level of nesting at a time.
void PackRecord(Packer& packer, const TypeInfo& record, const std::vector<Placed>& changes, const FuzzedWorld& world);

// A value of the field's type that holds the changes of its inner fields: a list holds one entry.
void PackInner(Packer& packer, const TypeInfo& type, const std::vector<Placed>& changes, const FuzzedWorld& world) {
  // Peels the same wrappers as Innermost, but writes each one. Collect extends a path only through
  // a record, so a path that goes on always ends up in the Record case.
  switch (type.kind) {
    case TypeKind::Nullable:
      return PackInner(packer, type.element(), changes, world);
    case TypeKind::List:
      packer.Array(1);
      return PackInner(packer, type.element(), changes, world);
    case TypeKind::Map:
      packer.Map(1);
      packer.Text("1");
      return PackInner(packer, type.element(), changes, world);
    case TypeKind::Record:
      return PackRecord(packer, type, changes, world);
    default:
      return packer.Nil();
  }
}

// Only the fields that are changed, or hold what is: the others are left at zero.
void PackRecord(Packer& packer, const TypeInfo& record, const std::vector<Placed>& changes, const FuzzedWorld& world) {
  // The map's head needs the number of keys up front, so the distinct fields are counted before
  // anything is written. Two changes inside one field share a single key and, for a list, its
  // single entry.
  std::vector<const FieldInfo*> fields;
  for (const Placed& placed : changes) {
    if (std::ranges::count(fields, placed.path.front()) == 0) fields.push_back(placed.path.front());
  }
  packer.Map(fields.size());
  for (const FieldInfo* field : fields) {
    packer.Text(field->name);
    std::vector<Placed> inner;
    const FuzzedChange* whole = nullptr;
    // Fields are compared by address, as paths point at the FieldInfo of the type itself. A change
    // of the whole field beats those inside it, in whatever order they came, and the last of
    // several whole changes holds: nil for a list together with a number for its entry's id packs
    // nil.
    for (const Placed& placed : changes) {
      if (placed.path.front() != field) continue;
      if (placed.path.size() == 1) whole = &placed.change;
      if (placed.path.size() > 1) inner.push_back({{placed.path.begin() + 1, placed.path.end()}, placed.change});
    }
    if (whole) {
      PackValue(packer, *field, *whole, world);
    } else {
      PackInner(packer, field->type(), inner, world);
    }
  }
}

// Null when the endpoint takes no request. An index past the last endpoint throws, so indexes must
// be reduced first, as RequestOfBytes does.
const TypeInfo* RequestType(size_t endpoint) { return EveryDeclaredEndpoint().at(endpoint).request; }

const Endpoint& HandlerOf(const DeclaredEndpoint& declared) {
  // A declaration that points to a first one is run by the handler found under that one's path.
  const EndpointInfo& owner = declared.endpoint->first ? *declared.endpoint->first : *declared.endpoint;
  return *FindEndpoint(owner.path);
}

// Reads numbers from the fuzzer's input without ever failing, so that any bytes make some request.
// It only views the input, which must outlive it.
class ByteReader {
 public:
  explicit ByteReader(std::string_view input) : rest(input) {}
  bool Has(size_t count) const { return rest.size() >= count; }
  uint64_t Next(int width) {
    // The highest byte comes first. When the input runs out, the number is made of the bytes there
    // were: a lone 05 read at width 2 gives 5, and an empty input gives 0.
    uint64_t number = 0;
    for (int index = 0; index < width && !rest.empty(); ++index) {
      number = number << 8 | static_cast<uint8_t>(rest.front());
      rest.remove_prefix(1);
    }
    return number;
  }

 private:
  std::string_view rest;
};

// The inverse of ByteReader::Next at the same width. Bits above the width are dropped.
void Append(std::string& bytes, uint64_t number, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
}

std::filesystem::path ContentFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "content"; }

// The integers that a packed document holds, by the keys that they stand under, a few of each.
class NumberCollector {
 public:
  NumberCollector(std::string_view packed, std::map<std::string, std::vector<int64_t>, std::less<>>& numbers)
      : rest(packed), known(numbers) {}

  // Walks one value, dispatching on its marker. Integers met here, such as a list's entries, stand
  // under no key of their own and are passed over; Pairs files those that directly follow a key.
  // Depth grows with each list or map entered.
  void Value(int depth = 0) {
    const uint8_t marker = Take();
    if (marker < 0x80 || marker >= 0xe0) return;
    if (marker < 0x90) return Pairs(marker & 15u, depth);
    if (marker < 0xa0) return Values(marker & 15u, depth);
    if (marker < 0xc0) return Skip(marker & 31u);
    if (marker == 0xdc || marker == 0xdd) return Values(Number(marker == 0xdc ? 2 : 4), depth);
    if (marker == 0xde || marker == 0xdf) return Pairs(Number(marker == 0xde ? 2 : 4), depth);
    // The markers of one family follow each other as their length fields double: d9, da and db
    // have lengths of 1, 2 and 4 bytes.
    if (marker >= 0xd9 && marker <= 0xdb) return Skip(Number(1 << (marker - 0xd9)));
    if (marker >= 0xc4 && marker <= 0xc6) return Skip(Number(1 << (marker - 0xc4)));
    // Floats ca and cb take 4 and 8 bytes. The integers cc to cf, and again d0 to d3, take 1, 2, 4
    // and 8, hence the remainder by 4.
    if (marker >= 0xca && marker <= 0xd3)
      return Skip(marker <= 0xcb ? 4 * (marker - 0xc9) : 1 << ((marker - 0xcc) % 4));
    // Extensions carry a type byte besides their data, so d4 skips 2 bytes and d8 skips 17. The
    // markers that match no line here, such as nil and the booleans, have nothing after them.
    if (marker >= 0xd4 && marker <= 0xd8) return Skip((1u << (marker - 0xd4)) + 1);
    if (marker >= 0xc7 && marker <= 0xc9) return Skip(Number(1 << (marker - 0xc7)) + 1);
  }

 private:
  // The first 16 distinct numbers of a name are kept, so what is read earlier has precedence.
  static constexpr size_t kKeptOfAName = 16;

  uint8_t Take() {
    if (rest.empty()) throw std::out_of_range("the document ends");
    const auto byte = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    return byte;
  }
  uint64_t Number(int width) {
    uint64_t number = 0;
    for (int index = 0; index < width; ++index) number = number << 8 | Take();
    return number;
  }
  void Skip(uint64_t count) {
    // Checked first, since remove_prefix past the end is undefined. The count comes from the
    // document and may be anything.
    if (count > rest.size()) throw std::out_of_range("the document ends");
    rest.remove_prefix(count);
  }
  void Values(uint64_t count, int depth) {
    for (uint64_t index = 0; index < count; ++index) Value(depth + 1);
  }
  void Pairs(uint64_t count, int depth) {
    if (depth > 32) throw std::out_of_range("too deep");
    for (uint64_t index = 0; index < count; ++index) {
      const uint8_t marker = Take();
      // Only keys of up to 31 bytes, whose length sits in the marker, are taken. Any other key
      // ends the reading of this document.
      if (marker < 0xa0 || marker >= 0xc0) throw std::out_of_range("a key that is no short text");
      // The length is capped by what is left, and a key that was cut short makes the Skip below
      // throw before anything is filed under it.
      const std::string key(rest.substr(0, std::min<size_t>(marker & 31u, rest.size())));
      Skip(marker & 31u);
      const std::optional<int64_t> number = Integer();
      if (!number) {
        Value(depth + 1);
        continue;
      }
      auto& values = known[key];
      if (values.size() < kKeptOfAName && std::ranges::count(values, *number) == 0) values.push_back(*number);
    }
  }
  // Reads an integer if one comes next.
  std::optional<int64_t> Integer() {
    // Nothing is consumed unless an integer comes next, so that Value can still read the marker
    // itself.
    if (rest.empty()) return std::nullopt;
    const auto marker = static_cast<uint8_t>(rest.front());
    if (marker < 0x80 || marker >= 0xe0) return static_cast<int8_t>(Take());
    if (marker < 0xcc || marker > 0xd3) return std::nullopt;
    Take();
    const int width = 1 << ((marker - 0xcc) % 4);
    const uint64_t number = Number(width);
    // Shifting the number to the top and back spreads its sign bit: d0 ff gives -1, while the
    // unsigned cc ff stays 255.
    if (marker >= 0xd0) return static_cast<int64_t>(number << (64 - 8 * width)) >> (64 - 8 * width);
    return static_cast<int64_t>(number);
  }

  std::string_view rest;
  std::map<std::string, std::vector<int64_t>, std::less<>>& known;
};

void CollectNumbers(std::string_view packed, std::map<std::string, std::vector<int64_t>, std::less<>>& known) {
  // A document that ends early or has an unexpected key stops the walk, but the numbers found up
  // to then stay.
  try {
    NumberCollector(packed, known).Value();
  } catch (const std::out_of_range&) {
  }
}

bool IsAnId(std::string_view name) { return name.ends_with("Id") || name.ends_with("IdList"); }

// Whether the request names a thing that no row of the player's holds: an id, a status or a kind below zero or the
// largest, or the other player's id where the player's own thing is meant. A field changed twice holds the last.
bool NamesWhatIsNone(const FuzzedRequest& request) {
  const DeclaredEndpoint& declared = EveryDeclaredEndpoint().at(request.endpoint);
  if (!declared.request) return false;
  const std::vector<FieldPath> fields = FieldsOf(*declared.request);
  std::map<size_t, FuzzedValue> last;
  // A later change of the same field overwrites the earlier one, as it does in PackRecord.
  for (const FuzzedChange& change : request.changes) last[change.field] = change.value;
  return std::ranges::any_of(last, [&](const auto& change) {
    const auto& [field, value] = change;
    if (field >= fields.size()) return false;
    const std::string& name = fields[field].back()->name;
    // The missing first letters let both "status" and "fooStatus" match, and likewise for type and
    // kind.
    const bool names =
        name.ends_with("Id") || name.ends_with("tatus") || name.ends_with("ype") || name.ends_with("ind");
    return names && (value == FuzzedValue::MinusOne || value == FuzzedValue::Least || value == FuzzedValue::Most ||
                     value == FuzzedValue::OtherPlayer);
  });
}

// Whether the request is of known values but one id, a known one past 32 bits: none is, at the id's own width, so
// nothing may change, where an id narrowed to 32 bits would name the known one. Other values may change what they
// will, and a value given for a whole list or record leaves out what was given within it. A field changed twice holds
// the last.
bool NamesOnlyAnIdPast32Bits(const FuzzedRequest& request) {
  const DeclaredEndpoint& declared = EveryDeclaredEndpoint().at(request.endpoint);
  if (!declared.request) return false;
  const std::vector<FieldPath> fields = FieldsOf(*declared.request);
  std::map<size_t, FuzzedValue> last;
  for (const FuzzedChange& change : request.changes) last[change.field] = change.value;
  int past = 0;
  // One stray value spoils the case, because it might rightly change something. An id past 32 bits
  // with all else known gives true; two such ids, or one beside a zero, give false.
  for (const auto& [field, value] : last) {
    if (field >= fields.size()) return false;
    if (value == FuzzedValue::KnownPast32Bits && IsAnId(fields[field].back()->name)) {
      ++past;
    } else if (value != FuzzedValue::Known) {
      return false;
    }
  }
  return past == 1;
}

// Whether the answer says that what was asked was done.
bool ClaimsSuccess(const Bytes& answer) {
  // The text is searched as written, without a space after the colon, and the field counts at
  // whatever depth of the payload it stands. An answer without it claims nothing.
  const std::string payload = Json::TextOfMessagePack(AsText(answer), "payload").member;
  return payload.find("\"isSuccess\":true") != std::string::npos;
}

std::unique_ptr<LocalServer> StartServer(const std::filesystem::path& folder) {
  return std::make_unique<LocalServer>(
      Options{.dataFolder = folder, .contentFolder = ContentFolder(), .seed = 1, .newAccounts = AccountKind::Veteran});
}

}  // namespace

// Looks for the very folder that RequestFuzzer's constructor lists. The listing throws if the
// folder is missing, so callers ask this first.
bool HasBuiltContent() { return std::filesystem::is_directory(ContentFolder() / "served/Common/Asset/Masterdata"); }

std::vector<FieldPath> FieldsOf(const TypeInfo& request) {
  std::vector<FieldPath> fields;
  Collect(request, {}, fields);
  return fields;
}

std::string PackRequest(const FuzzedRequest& request, const FuzzedWorld& world) {
  Packer packer;
  // The request sits under a single "payload" key: nil for an endpoint that takes none, and an
  // empty map when nothing is changed.
  packer.Map(1);
  packer.Text("payload");
  const TypeInfo* type = RequestType(request.endpoint);
  if (!type) {
    packer.Nil();
    return packer.out;
  }
  const std::vector<FieldPath> fields = FieldsOf(*type);
  std::vector<Placed> changes;
  for (const FuzzedChange& change : request.changes) {
    // A change whose field number is past the end is left out, where indexing would be undefined.
    if (change.field < fields.size()) changes.push_back({fields[change.field], change});
  }
  PackRecord(packer, *type, changes, world);
  return packer.out;
}

FuzzedRequest RequestOfBytes(std::string_view bytes) {
  ByteReader reader(bytes);
  // Two bytes for the endpoint, then for each change one for the field, one for the kind of value,
  // and a number if that kind has one. Remainders bring each into range: with 5 fields, a field
  // byte of 7 means field 2.
  FuzzedRequest request{.endpoint = reader.Next(2) % EveryDeclaredEndpoint().size()};
  const TypeInfo* type = RequestType(request.endpoint);
  const size_t fields = type ? FieldsOf(*type).size() : 0;
  // An endpoint without fields takes no changes, which also avoids a remainder by zero. A single
  // byte left at the end is ignored.
  while (fields > 0 && reader.Has(2) && request.changes.size() < kMostChanges) {
    // Braced initializers are evaluated from left to right, so the field's byte is read before the
    // value's.
    FuzzedChange change{.field = reader.Next(1) % fields,
                        .value = static_cast<FuzzedValue>(reader.Next(1) % static_cast<int>(FuzzedValue::kCount))};
    // The cast to 32 signed bits lets four bytes of ff stand for -1.
    if (change.value == FuzzedValue::Number) change.number = static_cast<int32_t>(reader.Next(4));
    if (change.value == FuzzedValue::Known || change.value == FuzzedValue::KnownPast32Bits)
      change.number = static_cast<int64_t>(reader.Next(1));
    request.changes.push_back(change);
  }
  return request;
}

// Must mirror the layout that RequestOfBytes reads, widths and conditions alike, or the samples
// that main.cpp writes would start from other requests than intended.
std::string BytesOf(const FuzzedRequest& request) {
  std::string bytes;
  Append(bytes, request.endpoint, 2);
  for (const FuzzedChange& change : request.changes) {
    Append(bytes, change.field, 1);
    Append(bytes, static_cast<uint64_t>(change.value), 1);
    if (change.value == FuzzedValue::Number) Append(bytes, static_cast<uint32_t>(change.number), 4);
    if (change.value == FuzzedValue::Known || change.value == FuzzedValue::KnownPast32Bits)
      Append(bytes, static_cast<uint64_t>(change.number), 1);
  }
  return bytes;
}

std::vector<FuzzedRequest> EveryEdgeRequest(const FuzzedWorld& world) {
  std::vector<FuzzedRequest> requests;
  for (size_t endpoint = 0; endpoint < EveryDeclaredEndpoint().size(); ++endpoint) {
    const TypeInfo* type = RequestType(endpoint);
    const std::vector<FieldPath> fields = type ? FieldsOf(*type) : std::vector<FieldPath>();
    // The base of the requests below, with a known value in each field that has one. Odd values
    // are then tried one field at a time, so the other fields give less cause for an early
    // refusal.
    FuzzedRequest known{.endpoint = endpoint};
    for (size_t field = 0; field < fields.size(); ++field) {
      if (world.known.contains(fields[field].back()->name))
        known.changes.push_back({.field = field, .value = FuzzedValue::Known});
    }
    requests.push_back({.endpoint = endpoint});
    requests.push_back(known);
    for (size_t field = 0; field < fields.size(); ++field) {
      // Relies on the order of FuzzedValue: the kinds declared before Number need no number of
      // their own and are all tried.
      for (int value = 0; value < static_cast<int>(FuzzedValue::Number); ++value) {
        FuzzedRequest request = known;
        // The field's known value goes first, so the odd one is its only change.
        std::erase_if(request.changes, [&](const FuzzedChange& change) { return change.field == field; });
        request.changes.push_back({.field = field, .value = FuzzedValue(value)});
        requests.push_back(request);
      }
      // Each known id past 32 bits, since the first known may name none of the player's rows.
      const auto named = world.known.find(fields[field].back()->name);
      if (named == world.known.end() || !IsAnId(named->first)) continue;
      // Starts at the second known value, as the loop above has covered the first.
      for (size_t which = 1; which < named->second.size(); ++which) {
        FuzzedRequest request = known;
        std::erase_if(request.changes, [&](const FuzzedChange& change) { return change.field == field; });
        request.changes.push_back(
            {.field = field, .value = FuzzedValue::KnownPast32Bits, .number = static_cast<int64_t>(which)});
        requests.push_back(request);
      }
    }
  }
  return requests;
}

std::string Describe(const FuzzedRequest& request) {
  // Indexed by FuzzedValue, so the texts must keep the order of its values.
  static constexpr const char* kValues[] = {"0",          "-1",         "INT_MIN", "INT_MAX", "other player",
                                            "known",      "known+2^32", "[]",      "[1000]",  "[1001]",
                                            "wrong type", "nil",        "number"};
  const DeclaredEndpoint& declared = EveryDeclaredEndpoint().at(request.endpoint);
  std::string text = declared.name;
  const std::vector<FieldPath> fields = declared.request ? FieldsOf(*declared.request) : std::vector<FieldPath>();
  for (const FuzzedChange& change : request.changes) {
    // A nested field reads as "deck.cardId=-1", its names joined by dots. A field number past the
    // end shows as a question mark.
    text += change.field < fields.size() ? " " : " ?";
    for (const FieldInfo* field : change.field < fields.size() ? fields[change.field] : FieldPath())
      text += (text.back() == ' ' ? "" : ".") + field->name;
    text += "=";
    text += change.value == FuzzedValue::Number ? std::to_string(change.number) : kValues[int(change.value)];
  }
  return text;
}

RequestFuzzer::RequestFuzzer(const std::filesystem::path& dataFolder)
    : folder(dataFolder), server(StartServer(dataFolder)) {
  // Requests are sent as the first player. The second exists so that its id can be given where the
  // caller's own is expected.
  server->Transact([&](Call& call) {
    player = call.CreatePlayer().Id();
    world.otherPlayer = call.CreatePlayer().Id();
  });
  // Taken once both players are stored, so that their creation does not count as a change made by
  // the first request.
  lastDigest = Digest();
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "served/Common/Asset/Masterdata"))
    CollectNumbers(ReadFile(file.path()).value_or(""), world.known);
  // Only the caller's own documents are read, so that the ids they add belong to the caller. They
  // come after the master data, whose numbers fill a name's places first.
  EachStoredDocument(folder, [&](uint32_t owner, std::string_view, std::string_view body) {
    if (owner == player) CollectNumbers(body, world.known);
  });
}

// Defined where LocalServer is a complete type, as destroying a std::unique_ptr to it requires.
RequestFuzzer::~RequestFuzzer() = default;

// Returns an empty text when the outcome is acceptable, otherwise a description of the fault.
std::string RequestFuzzer::FaultOf(const FuzzedRequest& request) {
  const DeclaredEndpoint& declared = EveryDeclaredEndpoint().at(request.endpoint);
  const Endpoint& endpoint = HandlerOf(declared);
  const std::string packed = PackRequest(request, world);
  Bytes answer;
  try {
    server->Transact([&](Call& call) {
      // Looked up inside the transaction, through its own Call, and left null for an endpoint that
      // needs no session.
      Player* caller = endpoint.needsSession ? &call.Find(player) : nullptr;
      answer = endpoint.Run(call, caller, AsBytes(packed));
    });
  } catch (const Refusal& refusal) {
    // A refusal is a proper outcome, if it gives a reason and leaves the data as it was. Any other
    // standard exception is a fault.
    ++refused;
    if (refusal.code == Refusal::kInternalError || std::string_view(refusal.what()).empty())
      return "refused with no reason";
    if (Digest() != lastDigest) return std::string("refused (") + refusal.what() + "), but the data changed";
    return "";
  } catch (const std::exception& fault) {
    return std::string("an internal error: ") + fault.what();
  }
  ++answered;
  const std::string digest = Digest();
  if (digest != lastDigest && NamesOnlyAnIdPast32Bits(request)) {
    // The new state is recorded before the fault is returned, so that the next request is not
    // blamed for this change.
    lastDigest = digest;
    return "answered, and the data changed, for an id past 32 bits that names nothing";
  }
  // An unchanged digest alone is fine, since many requests only read. It is a fault when the
  // request named something that cannot exist and the answer still claims success.
  if (digest == lastDigest && NamesWhatIsNone(request) && ClaimsSuccess(answer))
    return "answered as a success, but nothing changed";
  lastDigest = digest;
  return "";
}

// Computed from the data folder, so a change counts once it is stored there.
std::string RequestFuzzer::Digest() const { return StoredDigest(folder); }

}  // namespace Lumo::Server
