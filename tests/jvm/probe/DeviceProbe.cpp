// Test-only natives that drive the device services over a given host object, without the game.

#include "JniArrays.h"
#include "JniStrings.h"
#include "device/DeviceHost.h"
#include "device/DeviceHttpClient.h"
#include "device/DeviceKeyValueStore.h"
#include "device/HostText.h"
#include "device/PackageFiles.h"

#include <engine/base/Ref.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>
#include <engine/services/Log.h>
#include <engine/services/TextRasterizer.h>

#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using quillamore::jni::DeviceHost;
using quillamore::jni::toUtf8;

// Wraps the Java object anew on each call, so no DeviceHost is carried from one native to the
// next.
std::shared_ptr<DeviceHost> hostOf(JNIEnv* env, jobject host) {
    return std::make_shared<DeviceHost>(env, host);
}

// Copies a Java string array into UTF-8 strings in the same order. A null array gives an empty
// list, so callers may pass null for "none".
std::vector<std::string> stringsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> strings;
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        // GetObjectArrayElement makes a new local reference on every turn. The holder's scope is
        // the loop body, so the references need not pile up until the native returns.
        quillamore::jni::LocalRef<jstring> text(env,
                                                static_cast<jstring>(env->GetObjectArrayElement(array, i)));
        strings.push_back(toUtf8(env, text.get()));
    }
    return strings;
}

jobjectArray javaStrings(JNIEnv* env, const std::vector<std::string>& strings) {
    return quillamore::jni::newStringArray(env, strings);
}

// The store's protected calls, for their results.
class OpenStore : public quillamore::jni::DeviceKeyValueStore {
public:
    using DeviceKeyValueStore::commit;
    using DeviceKeyValueStore::DeviceKeyValueStore;
    using DeviceKeyValueStore::write;
};

// A client per send, each over that send's host; the completions as text.
struct HttpProbe {
    // Clients stay here after their send, because the answer is handed out by a later native call.
    // Holding them by pointer keeps each client at a fixed address while the vector grows.
    std::vector<std::unique_ptr<quillamore::jni::DeviceHttpClient>> clients;
    // Filled by the response callbacks and emptied at the start of each dispatch.
    std::vector<std::string> completions;
};

// Built on first use and kept until the process ends, which is how a send and a later dispatch,
// two separate native calls, meet. It has no lock, so sends and dispatches must not overlap.
HttpProbe& httpProbe() {
    static HttpProbe probe;
    return probe;
}

// %g drops trailing zeros and keeps six significant digits: 120 and 32.5 give "120x32.5", while
// 1234567 would print as 1.23457e+06. Even two numbers in exponent form fit well within the 64
// characters.
std::string sizeText(float width, float height) {
    char text[64];
    std::snprintf(text, sizeof text, "%gx%g", static_cast<double>(width), static_cast<double>(height));
    return text;
}

// "draw WxH RRGGBBAA" (the first pixel), or "draw empty".
std::string drawnText(const engine::Image& picture) {
    // Has to come first, since the code below reads four bytes of the first pixel.
    if (picture.empty()) return "draw empty";
    // Eight hex digits and the closing null. The bytes 255, 128, 0, 255 give "ff8000ff".
    char first[9];
    const std::uint8_t* pixel = picture.data();
    std::snprintf(first, sizeof first, "%02x%02x%02x%02x", pixel[0], pixel[1], pixel[2], pixel[3]);
    return "draw " + sizeText(static_cast<float>(picture.width()), static_cast<float>(picture.height())) +
           " " + first;
}

}  // namespace

extern "C" {

JNIEXPORT jbyteArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_readPackageFile(JNIEnv* env, jclass,
                                                                                      jobject host,
                                                                                      jstring name) {
    // The temporary host lives until the end of this statement, long enough for the read. No
    // result becomes a Java null, while a result of zero bytes becomes an empty array, so a test
    // can tell the two apart.
    const auto bytes = quillamore::jni::readPackageFile(*hostOf(env, host), toUtf8(env, name));
    if (!bytes) return nullptr;
    return quillamore::jni::newByteArray(
        env, std::span<const char>(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// {width, height, line count, then r, g, b, a of each pixel}, or null.
JNIEXPORT jintArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_drawText(
    JNIEnv* env, jclass, jobject host, jstring text, jstring font, jfloat size, jint argb, jint boxWidth,
    jint boxHeight, jint alignment) {
    quillamore::jni::TextRequest request;
    request.text = toUtf8(env, text);
    request.fontName = toUtf8(env, font);
    request.fontSize = size;
    // Java's int is signed, so opaque black, 0xFF000000, arrives as -16777216. The cast keeps the
    // same 32 bits.
    request.argb = static_cast<std::uint32_t>(argb);
    request.boxWidth = boxWidth;
    request.boxHeight = boxHeight;
    // The number is not checked, so the Java side must pass the value of one of the enumerators.
    request.alignment = static_cast<quillamore::jni::TextAlignment>(alignment);
    const auto drawn = quillamore::jni::drawText(*hostOf(env, host), request);
    if (!drawn) return nullptr;
    // Three numbers go ahead of the pixels, so the red of pixel i is at 3 + 4 * i. A picture of
    // 2x1 gives 3 + 8 = 11 numbers.
    std::vector<jint> numbers{drawn->width, drawn->height, drawn->lineCount};
    numbers.insert(numbers.end(), drawn->rgba.begin(), drawn->rgba.end());
    jintArray array = env->NewIntArray(static_cast<jsize>(numbers.size()));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return array;
}

// Steps "measure TEXT" or "draw TEXT" through one text service over host, every block in font at
// pixelSize in the box with the alignment (0 left, 1 centre, 2 right). Answers per step
// "measure WxH", "draw WxH RRGGBBAA" (the first pixel) or "draw empty", and "log LINE" for each line
// logged meanwhile.
JNIEXPORT jobjectArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_rasterize(
    JNIEnv* env, jclass, jobject host, jstring font, jint pixelSize, jfloat boxWidth, jfloat boxHeight,
    jint alignment, jobjectArray steps) {
    std::vector<std::string> answers;
    // Set up before the rasterizer, so lines logged while that is built are answered too. The
    // answers are declared earlier still, because the sink writes into them by reference. A line
    // logged during a step comes before that step's own answer, which is added only when the call
    // returns.
    const engine::LogSinkHandle sink(
        [&answers](const std::string& line) { answers.push_back("log " + line); });
    // One rasterizer serves all the steps, so whatever it keeps from one step is there for the
    // next.
    quillamore::jni::HostTextRasterizer text(hostOf(env, host));
    engine::TextBlock block;
    block.fontName = toUtf8(env, font);
    block.pixelSize = pixelSize;
    block.box = engine::Size(boxWidth, boxHeight);
    block.alignment = static_cast<engine::TextAlignment>(alignment);
    for (const std::string& step : stringsOf(env, steps)) {
        // Only the first space splits: "draw big red cat" draws "big red cat". A step without a
        // space has empty text.
        const std::size_t space = step.find(' ');
        block.text = space == std::string::npos ? "" : step.substr(space + 1);
        if (step.starts_with("measure")) {
            const engine::Size size = text.measure(block);
            answers.push_back("measure " + sizeText(size.width, size.height));
        } else {
            answers.push_back(drawnText(text.draw(block)));
        }
    }
    return javaStrings(env, answers);
}

// How the store reads each key: "int N", "bool B", "string S" or "missing".
JNIEXPORT jobjectArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_storeRead(JNIEnv* env, jclass,
                                                                                  jobject host,
                                                                                  jobjectArray keys) {
    OpenStore store(hostOf(env, host));
    std::vector<std::string> reads;
    for (const std::string& key : stringsOf(env, keys)) {
        // A value is there when two different defaults read the same.
        const int number = store.getIntegerForKey(key, -1);
        const bool flag = store.getBoolForKey(key, false);
        const std::string text = store.getStringForKey(key, "\x01");
        // The int test comes first and wins if a key would also read as another kind. A stored -1
        // reads -1 with both defaults and is reported as "int -1", though it equals the first
        // default. A missing key reads -1 then -2, false then true, and two different strings, so
        // it falls through to "missing".
        if (number == store.getIntegerForKey(key, -2)) {
            reads.push_back("int " + std::to_string(number));
        } else if (flag == store.getBoolForKey(key, true)) {
            reads.push_back(flag ? "bool true" : "bool false");
        } else if (text == store.getStringForKey(key, "\x02")) {
            reads.push_back("string " + text);
        } else {
            reads.push_back("missing");
        }
    }
    return javaStrings(env, reads);
}

// What the store's write of each kind and its flush report: {int, bool, string, flush}.
JNIEXPORT jbooleanArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_storeWrite(JNIEnv* env, jclass,
                                                                                    jobject host,
                                                                                    jstring key) {
    OpenStore store(hostOf(env, host));
    const std::string name = toUtf8(env, key);
    // A braced list is evaluated from left to right, so the commit runs after the three writes,
    // which all use the same key. The std::string is spelled out because a bare "x" is a pointer,
    // which C++ would rather convert to bool than to a string.
    const jboolean results[] = {store.write(name, 7), store.write(name, true),
                                store.write(name, std::string("x")), store.commit()};
    jbooleanArray array = env->NewBooleanArray(4);
    env->SetBooleanArrayRegion(array, 0, 4, results);
    return array;
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceProbe_httpSend(
    JNIEnv* env, jclass, jobject host, jstring method, jstring url, jobjectArray headers, jbyteArray body,
    jdouble connectSeconds, jdouble timeoutSeconds) {
    HttpProbe& probe = httpProbe();
    // The reference is good only until the next emplace_back, which may move the vector's
    // elements; nothing adds a client before this function returns.
    auto& client =
        probe.clients.emplace_back(std::make_unique<quillamore::jni::DeviceHttpClient>(hostOf(env, host)));
    engine::RefPtr<engine::HttpRequest> request(new engine::HttpRequest());
    // Gives up the reference that came with new, now that the RefPtr holds its own. The order
    // matters: released first, the object would have no owner.
    request->release();
    // Only the exact text "POST" posts; anything else, "post" included, is sent as a GET.
    request->setMethod(toUtf8(env, method) == "POST" ? engine::HttpMethod::Post : engine::HttpMethod::Get);
    request->setUrl(toUtf8(env, url));
    request->setHeaders(stringsOf(env, headers));
    const auto bytes = quillamore::jni::copyArray<char>(env, body, &JNIEnv::GetByteArrayRegion);
    request->setRequestData(bytes.data(), bytes.size());
    request->setConnectTimeout(connectSeconds);
    request->setTimeout(timeoutSeconds);
    // Captures nothing and finds the probe through httpProbe(), so it can run long after this
    // native has returned. A success with code 200 and five body bytes is noted as "ok 200 5".
    request->setResponseCallback([](engine::HttpClient*, engine::HttpResponse* response) {
        const std::string code = std::to_string(response->getResponseCode());
        httpProbe().completions.push_back(
            response->isSucceed() ? "ok " + code + " " + std::to_string(response->getResponseData().size())
                                  : "failed " + code + " " + response->getErrorBuffer());
    });
    client->send(request.get());
}

// The completions that ran in this dispatch: "ok CODE BODY_BYTES" or "failed CODE ERROR".
JNIEXPORT jobjectArray JNICALL Java_com_torvelin_quillamore_DeviceProbe_httpDispatch(JNIEnv* env, jclass) {
    HttpProbe& probe = httpProbe();
    // Cleared first, so the answer holds this dispatch's completions alone; one noted outside a
    // dispatch is dropped here.
    probe.completions.clear();
    // Goes through every client made so far, in the order of their sends, so completions of
    // different clients come in that order too.
    for (auto& client : probe.clients) client->dispatchResponses();
    return javaStrings(env, probe.completions);
}

}  // extern "C"
