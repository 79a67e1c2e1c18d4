#include "support/TestCertificate.h"

#include "Core/Networking/Fingerprint.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

template<typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *pointer) const { Free(pointer); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPointer = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void require(bool condition, const char *step)
{
    if (!condition)
        throw std::runtime_error(std::string("test certificate: ") + step);
}

QByteArray drain(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

KeyPointer newKey()
{
    KeyPointer key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    return key;
}

X509 *parse(const QSslCertificate &certificate)
{
    const QByteArray der = certificate.toDer();
    const auto *data = reinterpret_cast<const unsigned char *>(der.constData());
    return d2i_X509(nullptr, &data, der.size());
}

EVP_PKEY *parse(const QSslKey &key)
{
    const QByteArray pem = key.toPem();
    BioPointer bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    return PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
}

void addExtension(X509 *certificate, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

TestCertificate make(const QString &commonName, bool isAuthority, X509 *issuer, EVP_PKEY *issuerKey,
                     const QStringList &extraAddresses = {})
{
    KeyPointer key = newKey();
    CertificatePointer certificate(X509_new());
    require(certificate != nullptr, "certificate");
    X509_set_version(certificate.get(), 2);

    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f;
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);

    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 365L * 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME *name = X509_get_subject_name(certificate.get());
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    X509 *signer = issuer ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));

    if (isAuthority) {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate.get(), signer, NID_basic_constraints, "CA:FALSE");
        QByteArray names("IP:127.0.0.1,IP:::1,DNS:localhost");
        for (const QString &address : extraAddresses)
            names += ",IP:" + address.toLatin1();
        addExtension(certificate.get(), signer, NID_subject_alt_name, names.constData());
        addExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    require(X509_sign(certificate.get(), issuerKey ? issuerKey : key.get(), EVP_sha256()) > 0,
            "sign");

    BioPointer certificateBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(certificateBio.get(), certificate.get());
    BioPointer keyBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);

    TestCertificate result;
    result.certificate = QSslCertificate(drain(certificateBio.get()), QSsl::Pem);
    result.privateKey = QSslKey(drain(keyBio.get()), QSsl::Ec, QSsl::Pem);
    require(!result.certificate.isNull() && !result.privateKey.isNull(), "Qt import");
    return result;
}

} // namespace

QString TestCertificate::fingerprint() const { return Fingerprint::sha256(certificate.toDer()); }

TestCertificate TestCertificate::selfSigned(const QString &commonName)
{
    return make(commonName, false, nullptr, nullptr);
}

TestCertificate TestCertificate::authority(const QString &commonName)
{
    return make(commonName, true, nullptr, nullptr);
}

TestCertificate TestCertificate::issuedBy(const TestCertificate &issuer, const QString &commonName,
                                          const QStringList &extraAddresses)
{
    CertificatePointer issuerCertificate(parse(issuer.certificate));
    KeyPointer issuerKey(parse(issuer.privateKey));
    require(issuerCertificate && issuerKey, "issuer");
    return make(commonName, false, issuerCertificate.get(), issuerKey.get(), extraAddresses);
}
