/*
 * Encodes samples and painted frames with FFmpeg and returns the finished file as a string,
 * without touching the disk. Container holds the muxer and its memory buffer, while each Encoder
 * pairs a codec with its stream in that container. All streams must be added before Start, because
 * the header describes them, and Finish comes after each encoder has been flushed. FFmpeg's error
 * codes become exceptions through Check, and Owned releases its objects when one is thrown.
 */
#include "sound_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Lumo::Synth {
namespace {

struct Free {
  // The FFmpeg functions that take a pointer's address set it to null; here that is only the
  // parameter's copy.
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVFormatContext* format) const {
    uint8_t* bytes = nullptr;
    // Closing the memory buffer hands its bytes over to be freed. It has to happen while the
    // format context that holds pb still exists.
    avio_close_dyn_buf(format->pb, &bytes);
    av_free(bytes);
    avformat_free_context(format);
  }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

void Check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE]{};
  av_strerror(result, text, sizeof text);
  throw std::runtime_error(std::string("Encoding failed: ") + text);
}

struct Encoder {
  Owned<AVCodecContext> codec;
  // Belongs to the container's format context, so it must not be used after the Container is gone.
  AVStream* stream = nullptr;
};

// A container that is written to memory: add the streams, start, write, finish.
class Container {
 public:
  explicit Container(const char* kind) {
    AVFormatContext* created = nullptr;
    Check(avformat_alloc_output_context2(&created, nullptr, kind, nullptr));
    // Takes ownership at once, so that a failure in the lines below still frees the context.
    format.reset(created);
    // Leaves out data that varies by build or time, such as library versions, so that equal input
    // can give equal bytes.
    format->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open_dyn_buf(&format->pb));
  }

  Encoder AddSoundStream() {
    // With a tick of one sample, a frame's pts is simply the index of its first sample.
    Owned<AVCodecContext> codec = NewCodec("libvorbis", SampleRate, 3);
    codec->sample_rate = SampleRate;
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&codec->ch_layout, 1);
    return Open(std::move(codec));
  }

  Encoder AddPictureStream(const Film& film) {
    Owned<AVCodecContext> codec = NewCodec("mpeg4", film.frameRate, 2);
    codec->width = film.width;
    codec->height = film.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Puts at most a second between key frames, so that seeking needs to decode little.
    codec->gop_size = film.frameRate;
    Encoder encoder = Open(std::move(codec));
    encoder.stream->avg_frame_rate = {film.frameRate, 1};
    return encoder;
  }

  void Start() { Check(avformat_write_header(format.get(), nullptr)); }

  void WriteSound(Encoder& encoder, const Samples& sound) {
    // The codec sets its frame size when it is opened. The last block may be shorter.
    const auto block = static_cast<size_t>(encoder.codec->frame_size);
    for (size_t start = 0; start < sound.size(); start += block) {
      const Owned<AVFrame> frame(av_frame_alloc());
      frame->nb_samples = static_cast<int>(std::min(block, sound.size() - start));
      frame->format = AV_SAMPLE_FMT_FLTP;
      frame->pts = static_cast<int64_t>(start);
      av_channel_layout_default(&frame->ch_layout, 1);
      Check(av_frame_get_buffer(frame.get(), 0));
      std::copy_n(&sound[start], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
      Encode(encoder, frame.get());
    }
    Encode(encoder, nullptr);
  }

  void WritePictures(Encoder& encoder, const Film& film) {
    const Owned<SwsContext> converter(sws_getContext(film.width, film.height, AV_PIX_FMT_RGB24, film.width, film.height,
                                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const int stride = film.width * 3;
    // The padding gives the scaler room to read past the last row. The buffer is reused, so paint
    // must cover the whole picture or the previous frame shows through.
    std::vector<uint8_t> rgb(static_cast<size_t>(stride * film.height + AV_INPUT_BUFFER_PADDING_SIZE));
    for (int index = 0; index < film.frameCount; ++index) {
      film.paint(index, rgb);
      // The encoder may hold on to a frame after it is sent, so each picture gets a new one.
      const Owned<AVFrame> frame(av_frame_alloc());
      frame->width = film.width;
      frame->height = film.height;
      frame->format = AV_PIX_FMT_YUV420P;
      frame->pts = index;
      // With a fixed quantiser the MPEG-4 encoder takes the quality from the frame, not only from
      // the codec.
      frame->quality = encoder.codec->global_quality;
      Check(av_frame_get_buffer(frame.get(), 0));
      const uint8_t* planes[4] = {rgb.data()};
      const int strides[4] = {stride};
      sws_scale(converter.get(), planes, strides, 0, film.height, frame->data, frame->linesize);
      Encode(encoder, frame.get());
    }
    Encode(encoder, nullptr);
  }

  std::string Finish() {
    // Writes out packets that the muxer still holds, so the buffer is complete only after this
    // call.
    Check(av_write_trailer(format.get()));
    uint8_t* bytes = nullptr;
    // The buffer still belongs to the format context, which Free releases later; the string is a
    // copy.
    const int size = avio_get_dyn_buf(format->pb, &bytes);
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)};
  }

 private:
  static Owned<AVCodecContext> NewCodec(const char* name, int ticksPerSecond, int quality) {
    const AVCodec* kind = avcodec_find_encoder_by_name(name);
    if (!kind) Check(AVERROR_ENCODER_NOT_FOUND);
    Owned<AVCodecContext> codec(avcodec_alloc_context3(kind));
    codec->time_base = {1, ticksPerSecond};
    // QSCALE asks for constant quality in place of a bit rate. GLOBAL_HEADER puts the codec's
    // headers into the stream description, not into the packets. Both must be set before the codec
    // is opened.
    codec->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    // The two codecs read the number in opposite ways: for Vorbis higher is better, for MPEG-4
    // lower is.
    codec->global_quality = quality * FF_QP2LAMBDA;
    return codec;
  }

  Encoder Open(Owned<AVCodecContext> codec) {
    Check(avcodec_open2(codec.get(), nullptr, nullptr));
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    // Must follow avcodec_open2, which fills in the codec's headers that are copied here.
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
    stream->time_base = codec->time_base;
    return {std::move(codec), stream};
  }

  // No frame flushes the encoder.
  void Encode(Encoder& encoder, const AVFrame* frame) {
    Check(avcodec_send_frame(encoder.codec.get(), frame));
    const Owned<AVPacket> packet(av_packet_alloc());
    // One frame can give no packet or several, so this takes what is ready until the encoder wants
    // more input or has ended.
    while (avcodec_receive_packet(encoder.codec.get(), packet.get()) == 0) {
      packet->stream_index = encoder.stream->index;
      // Writing the header may change the stream's time base, so the codec's ticks can't be used
      // as they are.
      av_packet_rescale_ts(packet.get(), encoder.codec->time_base, encoder.stream->time_base);
      Check(av_interleaved_write_frame(format.get(), packet.get()));
    }
  }

  Owned<AVFormatContext> format;
};

}  // namespace

std::string EncodeSound(const Samples& sound) {
  Container container("ogg");
  Encoder encoder = container.AddSoundStream();
  container.Start();
  container.WriteSound(encoder, sound);
  return container.Finish();
}

std::string EncodeMovie(const Film& film, const Samples& sound) {
  Container container("matroska");
  Encoder pictures = container.AddPictureStream(film);
  // Without sound the movie has a single stream, and the empty Encoder is never used. Otherwise
  // the pictures are stream 0 and the sound stream 1.
  Encoder soundTrack = sound.empty() ? Encoder{} : container.AddSoundStream();
  container.Start();
  if (!sound.empty()) container.WriteSound(soundTrack, sound);
  container.WritePictures(pictures, film);
  return container.Finish();
}

}  // namespace Lumo::Synth
