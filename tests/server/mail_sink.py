"""An SMTP server on a free loopback port. Prints the port, then each mail's recipients and text."""

import asyncio

from aiosmtpd.smtp import SMTP


class Printer:
    async def handle_DATA(self, _server, _session, envelope):
        print(*envelope.rcpt_tos, *envelope.content.decode().splitlines(), sep="\n", flush=True)
        return "250 OK"


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Printer(), hostname="localhost"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
