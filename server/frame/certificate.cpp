/*
 * Makes a P-256 key and a certificate signed with that same key, and stores both as PEM files.
 * EnsureCertificate drives it: Describe fills in the fields before the signing, which covers them,
 * and PemText turns each object into text for writing.
 */
#include "server/frame/certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "base/crypto.h"
#include "base/files.h"

namespace Lumo::Server {
namespace {

constexpr long kDay = 24 * 60 * 60;
// In seconds, as X509_gmtime_adj takes it: 20 * 365 * 86,400 = 630,720,000, which fits even a
// 32-bit long.
constexpr long kLifetime = 20 * 365 * kDay;

template <class Write>
std::string PemText(Write write) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), BIO_free);
  if (write(buffer.get()) != 1) throw CryptoError("could not write the certificate");
  std::string text(BIO_ctrl_pending(buffer.get()), '\0');
  BIO_read(buffer.get(), text.data(), static_cast<int>(text.size()));
  return text;
}

void Describe(X509* certificate) {
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starting a day back lets a client whose clock runs somewhat behind accept it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Lumo local server"), -1,
                             -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(certificate, name);
  X509_EXTENSION* hosts = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  X509_add_ext(certificate, hosts, -1);
  // X509_add_ext adds a copy, so this one is still ours to free.
  X509_EXTENSION_free(hosts);
}

}  // namespace

void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
  // If either file is missing, both are made anew, since a key and a certificate only work as a
  // pair.
  if (exists(certificateFile) && exists(keyFile)) return;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  Describe(certificate.get());
  if (!key || !X509_set_pubkey(certificate.get(), key.get()) ||
      !X509_sign(certificate.get(), key.get(), EVP_sha256())) {
    throw CryptoError("could not make the certificate");
  }
  const std::string keyText = PemText(
      [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  // When neither file existed, a stop between the two writes leaves the certificate missing, so
  // the next call makes both again.
  WriteFileAtomically(keyFile, keyText, FileAccess::OwnerOnly);
  WriteFileAtomically(certificateFile, PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
}

}  // namespace Lumo::Server
