#!/usr/bin/python3
"""Loopback servers for the tests. Prints "PORT <n>" once it listens, then serves until killed.

  testservere.py ftp ROOT USER PASSWORD [stor-stille]   an account whose home is ROOT (write
      access); with stor-stille the server never answers a STOR
  testservere.py smtp OUTDIR [USER PASSWORD]  each mail received is saved in OUTDIR as <n>.eml
      and, read by Python's own mail parser, as <n>.json: envelope, decoded headers, the text
      and the attachments (name and base64 content). With USER the server asks for a login.
  testservere.py stille                  takes connections and never answers
  testservere.py http ROOT               serves the files of ROOT; besides, for a file F of ROOT:
      /halv/F   announces the whole length, sends half and closes the connection
      /kort/F   announces no length, sends F up to the line end nearest its middle and closes
      /treg/F   waits SECONDS (the first line of ROOT/treg.txt, else 5) before it answers
      /flytt/F  redirects to /F
"""
import asyncio
import base64
import email
import email.policy
import json
import os
import sys


def ftp(root, user, password, how=None):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
    import logging
    logging.basicConfig(level=logging.WARNING)
    auth = DummyAuthorizer()
    auth.add_user(user, password, root, perm="elradfmw")
    class Handler(FTPHandler):
        def ftp_STOR(self, file, mode="w"):
            if how == "stor-stille":
                return  # no reply at all: the client waits for one
            return super().ftp_STOR(file, mode)

    handler = Handler
    handler.authorizer = auth
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT", server.address[1], flush=True)
    server.serve_forever()


def stille():
    import socket
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(8)
    print("PORT", s.getsockname()[1], flush=True)
    held = []
    while True:
        conn, _ = s.accept()
        held.append(conn)


def http(root):
    import http.server
    import time

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *a, **kw):
            super().__init__(*a, directory=root, **kw)

        def log_message(self, *a):
            pass

        def do_GET(self):
            for prefix in ("/halv/", "/kort/", "/treg/", "/flytt/"):
                if self.path.startswith(prefix):
                    name = self.path[len(prefix):]
                    break
            else:
                return super().do_GET()
            if prefix == "/flytt/":
                self.send_response(302)
                self.send_header("Location", "/" + name)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if prefix == "/treg/":
                try:
                    with open(os.path.join(root, "treg.txt")) as f:
                        wait = float(f.readline())
                except OSError:
                    wait = 5
                time.sleep(wait)
                self.path = "/" + name
                return super().do_GET()
            try:
                with open(os.path.join(root, name), "rb") as f:
                    data = f.read()
            except OSError:
                self.send_error(404)
                return
            if prefix == "/kort/":
                cut = data.find(b"\n", len(data) // 2) + 1 or len(data)
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(data[:cut])
                self.wfile.flush()
                self.close_connection = True
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


def smtp(outdir, user=None, password=None):
    import logging
    import warnings
    warnings.filterwarnings("ignore")
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    from aiosmtpd.smtp import SMTP, AuthResult

    class Handler:
        count = 0

        async def handle_DATA(self, server, session, envelope):
            Handler.count += 1
            base = os.path.join(outdir, str(Handler.count))
            raw = envelope.original_content
            with open(base + ".eml", "wb") as f:
                f.write(raw)
            msg = email.message_from_bytes(raw, policy=email.policy.default)
            body = msg.get_body(preferencelist=("plain",))
            parsed = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "from": str(msg["From"]),
                "to": str(msg["To"]),
                "subject": str(msg["Subject"]),
                "text": body.get_content() if body is not None else None,
                "attachments": [{"filename": a.get_filename(),
                                 "data": base64.b64encode(a.get_payload(decode=True)).decode()}
                                for a in msg.iter_attachments()],
                "auth": session.authenticated,
            }
            with open(base + ".json.part", "w") as f:
                json.dump(parsed, f)
            os.rename(base + ".json.part", base + ".json")
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = user is not None and auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok)

    async def main():
        loop = asyncio.get_running_loop()
        kwargs = {}
        if user is not None:
            kwargs = dict(authenticator=authenticator, auth_required=True, auth_require_tls=False)
        srv = await loop.create_server(lambda: SMTP(Handler(), **kwargs), "127.0.0.1", 0)
        print("PORT", srv.sockets[0].getsockname()[1], flush=True)
        await srv.serve_forever()

    asyncio.run(main())


if __name__ == "__main__":
    kind = sys.argv[1]
    if kind == "ftp":
        ftp(*sys.argv[2:6])
    elif kind == "http":
        http(sys.argv[2])
    elif kind == "stille":
        stille()
    elif kind == "smtp":
        smtp(*sys.argv[2:])
    else:
        sys.exit("unknown server " + kind)
