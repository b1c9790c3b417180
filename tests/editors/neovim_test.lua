-- Neovim's own client starts the server, opens a script with a fault, reads the diagnostic at its line and
-- the completion after maps\mp\_fx::. Run as: nvim --headless -u NONE -c 'luafile neovim_test.lua', with
-- TAVRIK_PROGRAM naming the program; the exit code is 0 when all held.
local failures = 0
local function expect(holds, what)
  if not holds then
    failures = failures + 1
    io.stderr:write('neovim test: ' .. what .. '\n')
  end
end

local root = vim.fn.tempname()
vim.fn.mkdir(root .. '/maps/mp', 'p')
local script = root .. '/maps/mp/mp_neovim.gsc'
vim.fn.writefile({
  'main()',
  '{',
  '\tmaps\\mp\\_fx::loopfx("fire", (0, 0, 0), 1);',
  '\tx = ;',
  '}',
}, script)
vim.cmd('edit ' .. vim.fn.fnameescape(script))
local buffer = vim.api.nvim_get_current_buf()

local id = vim.lsp.start_client({
  name = 'tavrik-gaming-tools',
  cmd = { os.getenv('TAVRIK_PROGRAM'), '--lsp' },
  root_dir = root,
  flags = { debounce_text_changes = 0 },
})
expect(id ~= nil, 'the client did not start')
vim.lsp.buf_attach_client(buffer, id)
local client = vim.lsp.get_client_by_id(id)

local function errorsAt(line)
  for _, d in ipairs(vim.diagnostic.get(buffer)) do
    if d.lnum == line and d.severity == vim.diagnostic.severity.ERROR then
      return d
    end
  end
end

expect(vim.wait(10000, function() return errorsAt(3) ~= nil end, 20), 'no error on line 4 (x = ;)')
-- A script with a syntax error gets only its syntax errors.
expect(#vim.diagnostic.get(buffer) == 1, 'not one diagnostic')
local first = (errorsAt(3) or {}).message

vim.api.nvim_buf_set_lines(buffer, 3, 4, false, { '\tmaps\\mp\\_fx::' })
local answer = client.request_sync('textDocument/completion', {
  textDocument = { uri = vim.uri_from_bufnr(buffer) },
  position = { line = 3, character = 14 },
}, 10000, buffer)
local labels = {}
for _, item in ipairs((answer and answer.result and answer.result.items) or {}) do
  labels[item.label] = true
end
expect(labels['loopfx'] and labels['oneshotfx'], 'no loopfx and oneshotfx completed after maps\\mp\\_fx::')
-- The new text is checked too: an unfinished call stands where the syntax error was.
local function another()
  local now = vim.diagnostic.get(buffer)
  return #now == 1 and now[1].message ~= first
end
expect(vim.wait(10000, another, 20), 'the edited script was not checked again')

client.stop()
vim.wait(5000, function() return client.is_stopped() end, 20)
vim.fn.delete(root, 'rf')
if failures > 0 then
  vim.cmd('cquit 1')
end
vim.cmd('qa!')
