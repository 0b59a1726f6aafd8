/*
 * Decodes one track of a container held in memory and turns it into float samples or RGBA
 * pictures. TrackDecoder owns the whole chain: FFmpeg reads the bytes through the MemoryFile
 * callbacks, the container yields packets, and the codec fills one frame that Next reuses.
 * DecodeSound drains such a track in a single call, while MovieDecoder keeps one open and steps it
 * picture by picture. The file's bytes are viewed, not copied, so they must outlive the decoder.
 * Negative results given to Check leave as exceptions.
 */
#include "kits/media/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace Lumo {
namespace {

constexpr int IoBufferSize = 16384;
constexpr int MaxMovieSide = 4096;
// Counts the samples of both channels together: 67,108,864 floats are 256 MiB, or about 699
// seconds of stereo at 48,000 Hz.
constexpr size_t MaxSamples = 64 << 20;
// More samples than the game's sounds give for a byte of their data: beyond it, the samples grow as they come.
constexpr double kMostSamplesPerByte = 64;

struct Free {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* converter) const { swr_free(&converter); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
  // The buffer is taken from the context because FFmpeg may have replaced the one it was given,
  // and freeing the context does not free it.
  void operator()(AVIOContext* io) const {
    av_free(io->buffer);
    avio_context_free(&io);
  }
};
// Freed by the media library's own functions.
template <class T>
using Freed = std::unique_ptr<T, Free>;

// Zero and positive results pass, so a stream index can be checked as well as a status.
void Check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE]{};
  av_strerror(result, text, sizeof text);
  throw std::runtime_error(text);
}

struct MemoryFile {
  std::string_view bytes;
  size_t position = 0;

  // Gives what is left when less than `size` remains: 20,000 bytes arrive as 16,384, then 3,616,
  // then the end code. Seek keeps `position` within the bytes, without which `copy` would throw
  // through FFmpeg's C code.
  static int Read(void* self, uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryFile*>(self);
    const size_t count = file.bytes.copy(reinterpret_cast<char*>(buffer), static_cast<size_t>(size), file.position);
    file.position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  }

  // AVSEEK_SIZE asks for the length and must not move the position. An offset equal to the size is
  // accepted, and the next read then reports the end.
  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    const auto size = static_cast<int64_t>(file.bytes.size());
    if (whence == AVSEEK_SIZE) return size;
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    file.position = static_cast<size_t>(offset);
    return offset;
  }
};

}  // namespace

// The frames of one track of a container, in order.
class TrackDecoder {
 public:
  TrackDecoder(std::string_view bytes, AVMediaType kind) : file{bytes} {
    static const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);  // failures are reported by the callers
    (void)isQuiet;
    OpenContainer();
    const AVCodec* codecKind = nullptr;
    const int index = av_find_best_stream(format.get(), kind, -1, -1, &codecKind, 0);
    // A missing track is no error here: `stream` stays null, Next returns false at once, and the
    // caller decides. Other failures, such as a track without a decoder, throw.
    if (index == AVERROR_STREAM_NOT_FOUND) return;
    Check(index);
    stream = format->streams[index];
    codec.reset(avcodec_alloc_context3(codecKind));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    Check(avcodec_open2(codec.get(), nullptr, nullptr));
  }

  // The codec is asked for a frame before it is fed, since one packet can yield several frames or
  // none. EAGAIN means that it needs another packet. Each receive first clears the previous frame,
  // so after the last one `frame` holds no picture.
  bool Next() {
    while (stream) {
      const int result = avcodec_receive_frame(codec.get(), frame.get());
      if (result == AVERROR_EOF) break;
      if (result != AVERROR(EAGAIN)) return Check(result), true;
      FeedPacket();
    }
    return false;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // codec and container go before the `io` they read through, and `io` before `file`. `io` also
  // holds the address of `file`, so a TrackDecoder must stay where it was built.
  MemoryFile file;
  Freed<AVIOContext> io;
  Freed<AVFormatContext> format;
  Freed<AVCodecContext> codec;
  Freed<AVFrame> frame{av_frame_alloc()};
  AVStream* stream = nullptr;  // none when the container has no such track

 private:
  void OpenContainer() {
    io.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(IoBufferSize)), IoBufferSize, 0, &file,
                                MemoryFile::Read, nullptr, MemoryFile::Seek));
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = io.get();
    // Playlist formats could name other files and addresses.
    opened->format_whitelist = av_strdup("ogg,wav,matroska,mov");
    // On failure this call frees the context itself, so `format` takes ownership only after
    // success.
    Check(avformat_open_input(&opened, nullptr, nullptr, nullptr));
    format.reset(opened);
    Check(avformat_find_stream_info(opened, nullptr));
  }

  void FeedPacket() {
    const Freed<AVPacket> packet(av_packet_alloc());
    // A failed read counts as the end of the data. The null packet then makes the codec hand out
    // the frames it still holds. Packets of other tracks are dropped, and Next comes back for
    // another.
    if (av_read_frame(format.get(), packet.get()) < 0)
      Check(avcodec_send_packet(codec.get(), nullptr));
    else if (packet->stream_index == stream->index)
      Check(avcodec_send_packet(codec.get(), packet.get()));
  }
};

AudioClip DecodeSound(const std::string& bytes) {
  TrackDecoder track(bytes, AVMEDIA_TYPE_AUDIO);
  if (!track.stream) return {};
  // More than two channels are mixed down to stereo by the converter below.
  AudioClip clip{track.codec->sample_rate, std::clamp(track.codec->ch_layout.nb_channels, 1, 2), {}};
  if (clip.sampleRate <= 0) Check(AVERROR_INVALIDDATA);
  // The length that the container states spares growing the samples as they come. A damaged head could state any
  // length, so no more is set aside than a file of this size could hold.
  const double seconds = static_cast<double>(track.stream->duration) * av_q2d(track.stream->time_base);
  // A 100,000-byte file reserves at most 6,400,000 samples; from 1 MiB upwards MaxSamples is the
  // bound.
  const double mostSamples = std::min(static_cast<double>(MaxSamples), kMostSamplesPerByte * bytes.size());
  // An unknown duration is a large negative number, so nothing is reserved for it.
  if (seconds > 0)
    clip.samples.reserve(static_cast<size_t>(std::min(seconds * clip.sampleRate * clip.channels, mostSamples)));
  // Left unconfigured, as the first conversion sets it up from the two frames. A track that
  // changes its format midway then fails in Check.
  const Freed<SwrContext> converter(swr_alloc());
  while (track.Next()) {
    const Freed<AVFrame> converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = clip.sampleRate;
    av_channel_layout_default(&converted->ch_layout, clip.channels);
    // Some tracks give only a channel count; two channels, for example, are then taken as left and
    // right.
    if (track.frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&track.frame->ch_layout, track.frame->ch_layout.nb_channels);
    Check(swr_convert_frame(converter.get(), converted.get(), track.frame.get()));
    const auto* samples = reinterpret_cast<const float*>(converted->data[0]);
    clip.samples.insert(clip.samples.end(), samples, samples + converted->nb_samples * clip.channels);
    if (clip.samples.size() > MaxSamples) throw std::runtime_error("the sound is too long");
  }
  return clip;
}

// `bytes` is declared before `track`, so it is already filled when the decoder takes its view of
// it.
MovieDecoder::MovieDecoder(std::string fileBytes)
    : bytes(std::move(fileBytes)), track(std::make_unique<TrackDecoder>(bytes, AVMEDIA_TYPE_VIDEO)) {
  if (!track->stream) Check(AVERROR_STREAM_NOT_FOUND);
  const AVRational rate = av_guess_frame_rate(track->format.get(), track->stream, nullptr);
  const int width = track->codec->width;
  const int height = track->codec->height;
  if (rate.num <= 0 || rate.den <= 0 || std::min(width, height) <= 0 || std::max(width, height) > MaxMovieSide)
    Check(AVERROR_INVALIDDATA);
  // The container's duration is in microseconds: 2,002,000 at 30000/1001 frames a second gives 60
  // frames. An unknown, negative duration ends up as 1, and the upper bound keeps the cast within
  // int.
  const double frames = static_cast<double>(track->format->duration) / AV_TIME_BASE * av_q2d(rate);
  info = {width, height, static_cast<int>(std::clamp(std::round(frames), 1.0, 1e9)), rate.num, rate.den};
}

// Defined here because the header only declares TrackDecoder, and the unique_ptr needs the full
// type to delete it.
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::NextFrame() { return track->Next(); }

// Needs a successful NextFrame before it; without a current picture it throws. The converter is
// built from the frame's own size and format, so a picture that differs from `info` is scaled to
// the size that callers expect.
std::vector<uint8_t> MovieDecoder::Rgba() const {
  const AVFrame& frame = *track->frame;
  if (!frame.data[0]) Check(AVERROR_INVALIDDATA);
  const Freed<SwsContext> converter(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                                   info.width, info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                                   nullptr, nullptr));
  if (!converter) Check(AVERROR_INVALIDDATA);
  const size_t size = static_cast<size_t>(info.width) * static_cast<size_t>(info.height) * 4;
  std::vector<uint8_t> pixels(size + AV_INPUT_BUFFER_PADDING_SIZE);  // the converter may write past the last row
  uint8_t* planes[4] = {pixels.data()};
  const int strides[4] = {info.width * 4};
  sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  pixels.resize(size);
  return pixels;
}

}  // namespace Lumo
